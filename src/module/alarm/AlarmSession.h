#pragma once

#include <quorvex/alarm.h>

#include "base/baseengine/BaseModule.h"
#include "base/session/DeviceSession.h"
#include "base/session/SessionLink.h"
#include "base/usercontrol/DeviceFacts.h"

namespace quorvex {

// Their receive time-outs raise the count that the ticks raise, so a silent link reaches the limit sooner.
constexpr LinkCommand kCommandArm{0x30400, {.receiver = Receiver::SharedWorkers, .reportsSilence = true}};
constexpr LinkCommand kCommandArmV30{0x111020, {.receiver = Receiver::SharedWorkers, .reportsSilence = true}};

class CAlarmSession : public CDeviceSession {
public:
    using CDeviceSession::CDeviceSession;

    // Without a command, the device's version picks it.
    bool Start(std::optional<LinkCommand> command, const ZAFO_DVR_ARMING_PARAM* param);
    // In place of arming. Such a link is neither watched nor opened again.
    bool Attach(uint32_t command, Socket& socket);

private:
    void SessionStop() override;

    bool LinkToDVR(const DeviceFacts& device);
    Buffer BuildAlarmSetupRequest(const DeviceFacts& device);
    bool Listen();
    void OnLost(uint32_t error);
    void AlarmTimeoutCheck();
    bool ArmAgain();

    void Deliver(int32_t command, Bytes message);
    void SendAlarmAck(uint32_t command, uint32_t value);

    LinkCommand m_command;
    ZAFO_DVR_ARMING_PARAM m_param{};
    bool m_attached = false;
    int32_t m_allowedTicks = 0;
    std::atomic<int32_t> m_silentTicks = 0;  // below 0 while a new link has extra time for its first frame
    std::atomic<bool> m_acknowledges = false;
    SessionLink m_link{*this};
};

using CAlarmEngine = CBaseModule<CAlarmSession, ModuleId::Alarm>;

// Starts a session on a connection that a push-mode device opened. `accept` gets the handle, asks the
// application and answers the device on the socket, which is still the caller's. Only once it has returned
// true is the socket taken and an alarm delivered; otherwise the session is closed.
bool Alarm3GStart(int32_t userId, uint32_t command, Socket& socket,
                  const std::function<bool(int32_t handle)>& accept);

}  // namespace quorvex
