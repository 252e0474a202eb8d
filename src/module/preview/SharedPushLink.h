// The one UDP port to which push-mode devices send when the application has asked for sharing. The key in
// each datagram says whose it is. The port is open while any live view has a share.
#pragma once

#include <functional>
#include <memory>

#include "base/protocol/LinkParam.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

class PushLinkShare {
public:
    using Receiver = std::function<void(Bytes datagram)>;
    struct Member;

    // The first share opens the link with its parameters. Of two with one key, the older gets the datagrams.
    static std::unique_ptr<PushLinkShare> Join(LINK_PARAM param, uint32_t key, Receiver receiver);

    explicit PushLinkShare(std::shared_ptr<Member> member) : m_member(std::move(member)) {}
    PushLinkShare(const PushLinkShare&) = delete;
    PushLinkShare& operator=(const PushLinkShare&) = delete;
    // Waits for a running receiver.
    ~PushLinkShare();

private:
    const std::shared_ptr<Member> m_member;
};

}  // namespace quorvex
