// Transparent channels. The three kinds differ only in their command and in what their callback gets.
#pragma once

#include <quorvex/serial.h>

#include "base/baseengine/BaseModule.h"
#include "base/session/DeviceSession.h"
#include "base/session/PushStart.h"

namespace quorvex {

class CNetSerialSession : public CDeviceSession {
public:
    using CDeviceSession::CDeviceSession;

    // The callback's type picks the kind.
    bool Start(int32_t port, ZAFO_SERIAL_CALLBACK callback, void* user);
    bool Start(int32_t port, ZAFO_ALGO_DEBUG_CALLBACK callback, void* user);
    bool Start(int32_t port, ZAFO_ALARM_HOST_SERIAL_CALLBACK callback, void* user);

    bool Send(int32_t value, Bytes data);
    PushStart& Push() { return m_push; }

private:
    void SessionStop() override { m_link.Close(); }
    bool Open(uint32_t command, int32_t port);
    bool LinkToDvr(const OpenRules& rules = {});
    bool Listen();
    bool Relink();
    void OnReport(const Frame& report);
    void OnLost(uint32_t error);

    uint32_t m_command = 0;
    int32_t m_port = 0;
    bool m_pushMode = false;
    CallbackSlot<ZAFO_SERIAL_CALLBACK> m_onSerial{Gate()};
    CallbackSlot<ZAFO_ALGO_DEBUG_CALLBACK> m_onDebug{Gate()};
    CallbackSlot<ZAFO_ALARM_HOST_SERIAL_CALLBACK> m_onAlarmHost{Gate()};
    SessionLink m_link{*this};
    PushStart m_push{*this, m_link};
    std::atomic<bool> m_linked = false;

    std::mutex m_sendLock;
    // The rest of a packet that a time-out cut short. It goes first on that link, or the device would take
    // the next packet's head for data.
    Buffer m_unsent;
    std::weak_ptr<ICommandInterface> m_unsentOn;
};

using CNetSerialEngine = CBaseModule<CNetSerialSession, ModuleId::Serial>;

bool Serial3GStart(int32_t userId, int32_t handle, Socket& socket, const AcceptLink& accept);

bool SendToSerialPort(const Device& device, uint32_t port, uint32_t index, Bytes data);

}  // namespace quorvex
