#include "jorm/Address.h"

#include <algorithm>
#include <charconv>
#include <cstring>

#include "jorm/ByteOrder.h"
#include "jorm/Text.h"

namespace quorvex {
namespace {

constexpr uint32_t kBroadcast = 0xFFFFFFFF;
constexpr size_t kStaticTextSize = 128;

// A number as C writes it: decimal, octal after "0", hexadecimal after "0x".
std::optional<uint32_t> ParseCNumber(std::string_view text) {
    int radix = text.starts_with('0') ? 8 : 10;
    if (text.starts_with("0x") || text.starts_with("0X")) {
        radix = 16;
        text.remove_prefix(2);
    }
    uint32_t value = 0;
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, radix);
    if (error != std::errc() || stop != end) return std::nullopt;
    return value;
}

// The forms of inet_addr: up to four numbers, of which the last fills the remaining bytes. Host order.
std::optional<uint32_t> ParseClassicIPv4(std::string_view text) {
    text = text.substr(0, text.find_first_of(" \t\r\n"));
    uint32_t address = 0;
    for (int shift = 24; shift >= 0; shift -= 8) {
        const size_t dot = text.find('.');
        const auto value = ParseCNumber(text.substr(0, dot));
        if (!value) break;
        if (dot == std::string_view::npos) {
            if (*value >> shift > 0xFF) break;
            return address | *value;
        }
        if (*value > 0xFF) break;
        address |= *value << shift;
        text.remove_prefix(dot + 1);
    }
    return std::nullopt;
}

}  // namespace

bool operator==(const JORM_ADDR_T& left, const JORM_ADDR_T& right) {
    return left.family == right.family && left.port == right.port &&
           JORM_GetAddrExp(left).address == JORM_GetAddrExp(right).address;
}

std::optional<JORM_ADDR_T> JORM_MakeAddr(int family, std::string_view text, uint16_t port) {
    if (family == kFamilyIPv4) {
        const std::optional<uint32_t> address = text.empty() ? 0 : ParseClassicIPv4(text);
        if (!address || *address == kBroadcast) return std::nullopt;
        return JORM_MakeAddrByInt(JORM_Htonl(*address), port);
    }
    IPv6Bytes address{};
    if (family != kFamilyIPv6 || (!text.empty() && !JORM_InetPton(family, text, address)))
        return std::nullopt;
    return JORM_MakeAddr6(address, port);
}

JORM_ADDR_T JORM_MakeAddrByInt(uint32_t address, uint16_t port) {
    JORM_ADDR_T result{.family = kFamilyIPv4, .port = JORM_Htons(port), .v6 = {}};
    result.v4 = {address, {}};
    return result;
}

JORM_ADDR_T JORM_MakeAddr6(std::span<const uint8_t, 16> address, uint16_t port) {
    JORM_ADDR_T result{.family = kFamilyIPv6, .port = JORM_Htons(port), .v6 = {}};
    std::copy(address.begin(), address.end(), result.v6.address.begin());
    return result;
}

void JORM_SetAddrPort(JORM_ADDR_T& address, uint16_t port) {
    address.port = JORM_Htons(port);
}

int JORM_GetAddrFamily(const JORM_ADDR_T& address) {
    return address.family;
}

uint16_t JORM_GetAddrPort(const JORM_ADDR_T& address) {
    return JORM_Ntohs(address.port);
}

std::optional<uint32_t> JORM_GetAddr4(const JORM_ADDR_T& address) {
    if (address.family != kFamilyIPv4) return std::nullopt;
    return address.v4.address;
}

std::optional<IPv6Bytes> JORM_GetAddr6(const JORM_ADDR_T& address) {
    if (address.family == kFamilyIPv4) return std::nullopt;
    return address.v6.address;
}

JORM_ADDR_EXP_T JORM_GetAddrExp(const JORM_ADDR_T& address) {
    JORM_ADDR_EXP_T result{.family = address.family, .address = {}, .port = JORM_GetAddrPort(address)};
    if (address.family == kFamilyIPv4) {
        std::memcpy(result.address.data(), &address.v4.address, sizeof address.v4.address);
    } else {
        result.address = address.v6.address;
    }
    return result;
}

std::string JORM_GetAddrString(const JORM_ADDR_T& address) {
    return JORM_InetNtop(address.family, JORM_GetAddrExp(address).address);
}

const char* JORM_GetAddrStringStatic(const JORM_ADDR_T& address) {
    thread_local char text[kStaticTextSize];
    JORM_StrCopy(text, JORM_GetAddrString(address));
    return text[0] ? text : nullptr;
}

std::vector<JORM_ADDR_T> JORM_GetHostByName(const std::string& host) {
    std::vector<JORM_ADDR_T> addresses;
    if (const auto answers =
            JORM_GetAddrInfo(host, {}, {.family = kFamilyIPv4, .type = SocketType::Stream})) {
        for (const JORM_ADDRINFO_T& answer : *answers) {
            addresses.push_back(answer.address);
        }
    }
    return addresses;
}

}  // namespace quorvex
