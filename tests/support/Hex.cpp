#include "support/Hex.h"

#include <stdexcept>

namespace quorvex::test {

std::vector<uint8_t> Hex(std::string_view digits) {
    std::string packed(digits);
    std::erase(packed, ' ');
    if (packed.size() % 2 != 0) throw std::invalid_argument("odd number of hex digits: " + packed);
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i < packed.size(); i += 2) {
        bytes.push_back(static_cast<uint8_t>(std::stoul(packed.substr(i, 2), nullptr, 16)));
    }
    return bytes;
}

std::string ToHex(std::span<const uint8_t> bytes) {
    constexpr std::string_view kDigits = "0123456789abcdef";
    std::string text;
    for (const uint8_t byte : bytes) {
        text += kDigits[byte >> 4];
        text += kDigits[byte & 0x0F];
    }
    return text;
}

}  // namespace quorvex::test
