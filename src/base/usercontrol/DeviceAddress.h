#pragma once

#include "jorm/Address.h"

namespace quorvex {

// A text with a letter and a dot.
bool IsHostName(std::string_view text);

// From IPv4 or IPv6 text, or from a host name. Error 17 for a text that is empty or malformed,
// begins with '0' or can't be resolved.
std::optional<JORM_ADDR_T> ResolveDeviceAddress(std::string_view text, uint16_t port);

}  // namespace quorvex
