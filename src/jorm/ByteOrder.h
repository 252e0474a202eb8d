#pragma once

#include <bit>
#include <cstdint>

namespace quorvex {

constexpr uint16_t JORM_Htons(uint16_t value) {
    if constexpr (std::endian::native == std::endian::big) return value;
    return static_cast<uint16_t>(value << 8 | value >> 8);
}

constexpr uint32_t JORM_Htonl(uint32_t value) {
    if constexpr (std::endian::native == std::endian::big) return value;
    return value << 24 | (value & 0xFF00) << 8 | (value >> 8 & 0xFF00) | value >> 24;
}

constexpr uint16_t JORM_Ntohs(uint16_t value) {
    return JORM_Htons(value);
}

constexpr uint32_t JORM_Ntohl(uint32_t value) {
    return JORM_Htonl(value);
}

}  // namespace quorvex
