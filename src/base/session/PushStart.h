// The start of a session whose device is in push mode and can't be connected to. The request goes over the
// device's registration and names the session's handle; the device then opens the link and names it back.
//
//     PushStart m_push{*this, m_link};
//
//     if (m_push.IsNeeded()) return m_push.Request(kCommandFormat, body, [this] { return Listen(); });
//     return m_link.Open(kCommandFormat, body) && Listen();
#pragma once

#include "base/session/SessionLink.h"

namespace quorvex {

// The listening server's part in taking over a link: it tells the device, on the socket that is still its
// own, that the link is accepted. So nothing of the session's can overtake that answer. False only for a
// refusal: an answer that the device is no longer there to read is the loss of the link, which the session
// then finds and reports as its own.
using AcceptLink = std::function<bool()>;

class PushStart {
public:
    using OnLinked = std::function<bool()>;

    // Asks with the session's device.
    PushStart(CDeviceSession& session, SessionLink& link) : m_session(session), m_link(link) {}

    bool IsNeeded() const;

    // How a request names the session: the handle in 16 bits, and two zero bytes.
    Buffer HandleField() const;

    // From now on one link is taken, and onLinked then runs on the listening server's thread. Call it before
    // the request leaves, with the session's state set: the device may call back before it replies.
    void Expect(const LinkCommand& command, OnLinked onLinked);
    // Expect, and the usual request: the body with the handle behind it.
    bool Request(const LinkCommand& command, Bytes body, OnLinked onLinked);

    // Anyone can connect and name a handle. So a call for another user, or for a session that awaits no link,
    // is refused without touching session or socket. A refusal after that ends the session, and so does a
    // link that can't be taken over.
    bool Attach(int32_t userId, Socket& socket, const AcceptLink& accept);

    // For a session that stops waiting for its link: a device that calls back later is refused as for a
    // session that is gone. False when a link was taken meanwhile, or none was awaited.
    bool Withdraw();

private:
    CDeviceSession& m_session;
    SessionLink& m_link;
    std::mutex m_lock;
    LinkCommand m_command;
    OnLinked m_onLinked;
};

// The push-mode start of an engine whose sessions have `PushStart& Push()`.
template <typename Engine>
bool AttachDeviceLink(int32_t userId, int32_t handle, Socket& socket, const AcceptLink& accept) {
    const auto session = Engine::FindEvenIfStarting(handle);
    return session && session->Push().Attach(userId, socket, accept);
}

}  // namespace quorvex
