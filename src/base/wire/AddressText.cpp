#include "base/wire/AddressText.h"

#include <algorithm>
#include <charconv>

namespace quorvex {

uint32_t ParseIPv4(std::string_view text) {
    uint32_t address = 0;
    for (int part = 0; part < 4; ++part) {
        if (part > 0 && !text.starts_with('.')) return 0;
        text.remove_prefix(std::min(text.find_first_not_of(" \t", part > 0 ? 1 : 0), text.size()));
        uint8_t octet = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), octet);
        if (error != std::errc()) return 0;
        text.remove_prefix(static_cast<size_t>(end - text.data()));
        address = address << 8 | octet;
    }
    return address;
}

JORM_ADDR_TEXT IPv4Text(uint32_t address) {
    const uint8_t octets[] = {static_cast<uint8_t>(address >> 24), static_cast<uint8_t>(address >> 16),
                              static_cast<uint8_t>(address >> 8), static_cast<uint8_t>(address)};
    return JORM_AddrText(kFamilyIPv4, octets);
}

std::string FormatIPv4(uint32_t address) {
    return std::string(IPv4Text(address).View());
}

}  // namespace quorvex
