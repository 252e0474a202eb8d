// What a receive that brings no bytes means. On a stream it is the peer's close. On a datagram socket it is
// an empty datagram, which anyone who can reach the socket may send (on a multicast group, any host of the
// network): it ends nothing, and a reader drops it and goes on as if nothing had come.
#pragma once

#include "base/protocol/LinkParam.h"

namespace quorvex {

enum class SocketKind : bool { Stream, Datagrams };

// As a link's socket is made: TCP for link type 0, UDP for the others.
constexpr SocketKind SocketKindOf(LinkType type) {
    return type == LinkType::Tcp ? SocketKind::Stream : SocketKind::Datagrams;
}

// A receive's count: whether it brought an empty datagram, rather than bytes, a failure or the peer's close.
constexpr bool IsEmptyDatagram(int count, SocketKind kind) {
    return count == 0 && kind == SocketKind::Datagrams;
}

}  // namespace quorvex
