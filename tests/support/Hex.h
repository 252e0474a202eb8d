#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace quorvex::test {

// Hex("0000 002a ff"): bytes written out as they travel. Spaces are ignored.
std::vector<uint8_t> Hex(std::string_view digits);

// Lower-case digits without spaces.
std::string ToHex(std::span<const uint8_t> bytes);

}  // namespace quorvex::test
