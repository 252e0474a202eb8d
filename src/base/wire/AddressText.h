// IPv4 addresses as the records spell them. a.b.c.d is the number a << 24 | b << 16 | c << 8 | d.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "jorm/Address.h"

namespace quorvex {

// 0 unless the text begins with four decimal numbers of 0 to 255, joined by dots.
uint32_t ParseIPv4(std::string_view text);
std::string FormatIPv4(uint32_t address);
// The same, held in place.
JORM_ADDR_TEXT IPv4Text(uint32_t address);

}  // namespace quorvex
