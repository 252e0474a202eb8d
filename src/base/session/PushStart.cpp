#include "base/session/PushStart.h"

#include <utility>

#include "base/session/CommandRunner.h"
#include "base/session/DeviceSession.h"

namespace quorvex {

bool PushStart::IsNeeded() const {
    const Device& device = m_session.GetDevice();
    return device.CheckLoggedIn() && device.IsPushMode();
}

Buffer PushStart::HandleField() const {
    return ByteWriter().U16(static_cast<uint16_t>(m_session.Handle())).Zeros(2).Take();
}

void PushStart::Expect(const LinkCommand& command, OnLinked onLinked) {
    const std::lock_guard lock(m_lock);
    m_command = command;
    m_onLinked = std::move(onLinked);
}

bool PushStart::Request(const LinkCommand& command, Bytes body, OnLinked onLinked) {
    Expect(command, std::move(onLinked));
    ByteWriter request;
    request.Append(body).Append(HandleField());
    return SimpleCommandToDvr(m_session.GetDevice(), command.code, request.View());
}

bool PushStart::Attach(int32_t userId, Socket& socket, const AcceptLink& accept) {
    if (userId != m_session.GetUserID()) return Fail(ZAFO_ERR_PARAMETER);
    std::unique_lock lock(m_lock);
    const LinkCommand command = m_command;
    const OnLinked onLinked = std::exchange(m_onLinked, nullptr);
    lock.unlock();
    if (!onLinked) return Fail(ZAFO_ERR_CALL_ORDER);

    if (accept() && m_link.Adopt(command, socket) && onLinked()) return true;
    m_session.CloseSelf();
    return Failure();
}

bool PushStart::Withdraw() {
    const std::lock_guard lock(m_lock);
    return std::exchange(m_onLinked, nullptr) != nullptr;
}

}  // namespace quorvex
