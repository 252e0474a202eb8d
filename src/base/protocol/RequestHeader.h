#pragma once

#include "base/protocol/LinkParam.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

// The body behind the header that the link and the command call for: the push header, the login
// header or the ordinary one, the latter two in their IPv4 or IPv6 form.
Buffer BuildRequest(const LINK_PARAM& link, uint32_t command, Bytes body);

}  // namespace quorvex
