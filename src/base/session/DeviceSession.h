// A session that works with the login of the call that started it, from Start to its last reconnect. A
// logout and a new login under the same ID can't move it to the other device.
//
//     class CFormatSession : public CDeviceSession {
//     public:
//         using CDeviceSession::CDeviceSession;
//         bool Start(int32_t disk);
//         ...
//         SessionLink m_link{*this};  // opens with GetDevice()
//     };
//     using CFormatEngine = CBaseModule<CFormatSession, ModuleId::Format>;
//
//     return DeviceCall(lUserID, [&](Device& device) { return StartSession<CFormatEngine>(device, disk); });
#pragma once

#include <optional>
#include <utility>

#include "base/baseengine/BaseSession.h"
#include "base/usercontrol/Device.h"

namespace quorvex {

class CDeviceSession : public CBaseSession {
public:
    explicit CDeviceSession(const Device& device) : m_device(device) {}

    // The login as it was found by the call that started the session. Its record and its state are the
    // current ones; its facts are those of the start.
    const Device& GetDevice() const { return m_device; }

private:
    bool LoginTakesSessions() const override { return m_device.TakesNewWork(); }

    const Device m_device;
};

// Makes the session with the device and runs its `Start(arguments...)`, as CBaseModule::Create does. The
// table keeps the ID, so that a logout still stops the session. A session with more constructor arguments
// uses `Engine::CreateWith(device.UserId(), start, device, arguments...)`.
template <typename Engine, typename Impl = typename Engine::SessionClass, typename... Arguments>
std::optional<int32_t> StartSession(const Device& device, Arguments&&... arguments) {
    return Engine::template CreateWith<Impl>(
        device.UserId(), [&](Impl& session) { return session.Start(std::forward<Arguments>(arguments)...); },
        device);
}

}  // namespace quorvex
