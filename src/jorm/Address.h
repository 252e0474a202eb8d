// Socket addresses, their text forms and name resolution.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "jorm/Types.h"

namespace quorvex {

// The same on every platform, because companion libraries are handed these values.
inline constexpr int kFamilyAny = 0;
inline constexpr int kFamilyIPv4 = 2;
inline constexpr int kFamilyIPv6 = 23;

enum class SocketType { Any = 0, Stream = 1, Datagram = 2, Raw = 3 };

using IPv6Bytes = std::array<uint8_t, 16>;

// Laid out like a socket address; the port and the addresses are in network order.
struct JORM_ADDR_T {
    struct IPv6 {
        uint32_t flowInfo;
        IPv6Bytes address;
        uint32_t scopeId;
    };
    struct IPv4 {
        uint32_t address;
        uint8_t zero[8];
    };

    uint16_t family;
    uint16_t port;
    union {
        IPv6 v6;
        IPv4 v4;
    };
};
static_assert(sizeof(JORM_ADDR_T) == 28);

// Family, address and port.
bool operator==(const JORM_ADDR_T& left, const JORM_ADDR_T& right);

// An address of either family: IPv4 uses the first four bytes. The port is in host order.
struct JORM_ADDR_EXP_T {
    int32_t family;
    IPv6Bytes address;
    uint16_t port;
};

// Ports are passed in host order, IPv4 addresses in network order.

// An empty text is the "any" address. IPv4 takes the classic numeric forms too ("127.1", "0x7f000001"),
// and refuses 255.255.255.255.
std::optional<JORM_ADDR_T> JORM_MakeAddr(int family, std::string_view text, uint16_t port);
JORM_ADDR_T JORM_MakeAddrByInt(uint32_t address, uint16_t port);
JORM_ADDR_T JORM_MakeAddr6(std::span<const uint8_t, 16> address, uint16_t port);
void JORM_SetAddrPort(JORM_ADDR_T& address, uint16_t port);

int JORM_GetAddrFamily(const JORM_ADDR_T& address);
uint16_t JORM_GetAddrPort(const JORM_ADDR_T& address);
std::optional<uint32_t> JORM_GetAddr4(const JORM_ADDR_T& address);
std::optional<IPv6Bytes> JORM_GetAddr6(const JORM_ADDR_T& address);
JORM_ADDR_EXP_T JORM_GetAddrExp(const JORM_ADDR_T& address);

// Without the port; empty for an unknown family.
std::string JORM_GetAddrString(const JORM_ADDR_T& address);
// Valid until the calling thread's next call; null for an unknown family.
const char* JORM_GetAddrStringStatic(const JORM_ADDR_T& address);

// The longest text of an address: eight groups of four digits and their colons.
inline constexpr size_t kLongestAddressText = 39;

// The room that the writers below need at `out`. They store several characters at once: the last number of an
// IPv4 text may touch one beyond its longest text, and the last group of an IPv6 text eight from its start.
inline constexpr size_t kIPv4TextRoom = 16;
inline constexpr size_t kIPv6TextRoom = kLongestAddressText + 4;
inline constexpr size_t kAddressTextRoom = kIPv6TextRoom;

// An address's text, held in place.
struct JORM_ADDR_TEXT {
    std::array<char, kAddressTextRoom> chars;
    size_t length = 0;

    std::string_view View() const { return {chars.data(), length}; }
};

// Write an address's text at `out` and return its end, where they store a zero that ends the text. Beyond
// it the room is zero where they stored and as it was elsewhere.
char* JORM_PutIPv4Text(std::span<const uint8_t, 4> address, char* out);
// a.b.c.d from the bytes d, c, b, a.
char* JORM_PutReversedIPv4Text(std::span<const uint8_t, 4> address, char* out);
// a.b.c.d from the number a << 24 | b << 16 | c << 8 | d.
char* JORM_PutIPv4Text(uint32_t address, char* out);
char* JORM_PutIPv6Text(std::span<const uint8_t, 16> address, char* out);

// Empty for an unknown family or too few bytes.
JORM_ADDR_TEXT JORM_AddrText(int family, std::span<const uint8_t> address);

// Between text and the 4 or 16 bytes of an address. A failure gives an empty text, or leaves the bytes alone.
std::string JORM_InetNtop(int family, std::span<const uint8_t> address);
bool JORM_InetPton(int family, std::string_view text, std::span<uint8_t> address);
// IPv6 when the text holds a colon, else dotted IPv4.
bool JORM_StringToAddr(std::string_view text, std::span<uint8_t> address);

inline constexpr int kResolvePassive = 0x1;
inline constexpr int kResolveCanonicalName = 0x2;
inline constexpr int kResolveNumericHost = 0x4;

// One answer of the resolver, or the hints of a question.
struct JORM_ADDRINFO_T {
    int flags = 0;
    int family = kFamilyAny;
    SocketType type = SocketType::Any;
    int protocol = 0;
    JORM_ADDR_T address{};
    std::string canonicalName;
};

// The IPv4 addresses of a host, with port 0.
std::vector<JORM_ADDR_T> JORM_GetHostByName(const std::string& host);

// Supplied by each platform.

// An empty host or service is left out of the question. The resolver's code becomes the system error.
std::optional<std::vector<JORM_ADDRINFO_T>> JORM_GetAddrInfo(const std::string& host,
                                                             const std::string& service = {},
                                                             const JORM_ADDRINFO_T& hints = {});
// From the platform's own sockaddr.
std::optional<JORM_ADDR_T> JORM_MakeAddrBySockAddr(const void* socketAddress, size_t length);

}  // namespace quorvex
