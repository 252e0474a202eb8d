#pragma once

#include <optional>
#include "base/protocol/LinkParam.h"

#include "jorm/bytes/Bytes.h"

namespace quorvex {

// The login header with its local IPv6 address, the longest of the headers.
inline constexpr size_t kLongestRequestHeader = 52;
// Room for a request with a small body, in which a connection builds it without the heap.
inline constexpr size_t kRequestRoom = 1024;

// The body behind the header that the link and the command call for: the push header, the login
// header or the ordinary one, the latter two in their IPv4 or IPv6 form. The version word is given apart from
// the link's, since a link's may change after it opened.
//
// Written into `room`, of at least kLongestRequestHeader bytes, with its size returned; nothing when it needs
// more room, though the header may then be there.
std::optional<size_t> WriteRequest(MutableBytes room, const LINK_PARAM& link, uint32_t linkVersion,
                                   uint32_t command, Bytes body);
Buffer BuildRequest(const LINK_PARAM& link, uint32_t linkVersion, uint32_t command, Bytes body);

}  // namespace quorvex
