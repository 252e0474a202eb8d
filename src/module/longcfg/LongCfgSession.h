#pragma once

#include "base/baseengine/BaseModule.h"
#include "base/session/DeviceSession.h"
#include "base/session/PushStart.h"
#include "base/upload/FileSender.h"
#include "module/longcfg/RemoteCommands.h"
#include "module/longcfg/ResultRing.h"

namespace quorvex {

// A start sets at most one of the three.
struct RemoteCallbacks {
    RemoteConfigCallBack general = nullptr;
    RemoteConfigStateCallBack state = nullptr;
    VehicleGpsCallBack gps = nullptr;
    void* user = nullptr;
};

class CLongCfgSession final : public CDeviceSession, private ResultSink {
public:
    CLongCfgSession(const Device& device, const RemoteCommand& command, const RemoteCallbacks& callbacks)
        : CDeviceSession(device), m_command(command), m_callbacks(callbacks) {}

    bool LongCfgStart(Bytes request);
    LONGCFG_GETNEXT_RESULT GetNextRemoteConfig(MutableBytes record);
    uint32_t GetRemoteConfigState() const;
    bool SendRemoteConfig(Bytes data);
    PushStart& Push() { return m_push; }

private:
    void SessionStop() override;
    bool StartUpload(Bytes request);
    bool Listen();
    void LongCfgRecvCallBack(Bytes packet);
    void OnLost(uint32_t error);
    void EndExchange();
    void SendAcknowledgement(uint32_t code);

    int32_t SessionId() const override { return Handle(); }
    void SetState(uint32_t state) override;
    void Finish(std::optional<uint32_t> state, bool acknowledge) override;
    void Acknowledge(uint32_t code) override;
    bool Queue(Bytes record) override;
    bool HasGeneralCallback() const override { return m_callbacks.general != nullptr; }
    bool HasGpsCallback() const override { return m_callbacks.gps != nullptr; }
    void CallGeneral(uint32_t type, const void* buffer, size_t length) override;
    void CallState(uint32_t state) override;
    void CallGps(uint32_t type, Bytes record) override;

    const RemoteCommand& m_command;
    const RemoteCallbacks m_callbacks;

    // Keeps a stop from cutting off or repeating the last acknowledgement. Taken before m_lock.
    std::mutex m_acknowledgeLock;
    // One caller's data at a time.
    std::mutex m_sendLock;
    // While data is half sent, the device would take an acknowledgement for more of it.
    std::atomic<bool> m_inMidData = false;

    mutable std::mutex m_lock;
    std::condition_variable m_roomInRing;
    ResultRing m_ring;
    uint32_t m_state = 0;
    bool m_finished = false;  // the device's end frame has come
    bool m_over = false;      // nothing more will, for whatever reason

    SessionLink m_link{*this};
    PushStart m_push{*this, m_link};
    FileSender m_sender{*this, m_link};
};

using CLongCfgEngine = CBaseModule<CLongCfgSession, ModuleId::LongCfg>;

// Starts a ZAFO_REMOTE_* command with the caller's input.
std::optional<int32_t> StartRemoteConfig(const Device& device, uint32_t command, const void* input,
                                         uint32_t length, const RemoteCallbacks& callbacks);
// The same with a body that is ready for the device.
std::optional<int32_t> StartFixedCommand(const Device& device, uint32_t command, Bytes body,
                                         const RemoteCallbacks& callbacks);

bool LongCfg3GStart(int32_t userId, int32_t handle, Socket& socket, const AcceptLink& accept);

}  // namespace quorvex
