// The text forms of IPv4 and IPv6 addresses (RFC 4291, RFC 5952).
#include <algorithm>
#include <charconv>

#include "jorm/Address.h"
#include "jorm/Text.h"

namespace quorvex {
namespace {

constexpr size_t kIPv4Size = 4;
constexpr size_t kIPv6Size = 16;
constexpr size_t kGroups = 8;
constexpr size_t kGroupDigits = 4;
constexpr size_t kNotFound = std::string_view::npos;

using ByteList = std::vector<uint8_t>;
using Groups = std::array<uint16_t, kGroups>;

// Texts are written into a fixed buffer that holds the longest address: a record of addresses formats a few
// dozen, and a string for each piece cost a good part of reading it. Each writer puts its characters at `out`
// and returns their end, which thus stays in a register: kept in memory, it had to be read again after every
// character, which might have overwritten it.

constexpr size_t kOctetDigits = 3;
constexpr int kHex = 16;

char* Put(char* out, std::string_view piece) {
    return std::copy(piece.begin(), piece.end(), out);
}

char* PutDecimal(char* out, uint8_t value) {
    return std::to_chars(out, out + kOctetDigits, value).ptr;
}

// Lower case, without leading zeros.
char* PutHex(char* out, uint16_t value) {
    return std::to_chars(out, out + kGroupDigits, value, kHex).ptr;
}

char* PutOctets(char* out, std::span<const uint8_t> octets) {
    for (size_t i = 0; i < octets.size(); ++i) {
        if (i > 0) *out++ = '.';
        out = PutDecimal(out, octets[i]);
    }
    return out;
}

char* PutGroups(char* out, std::span<const uint16_t> groups) {
    for (size_t i = 0; i < groups.size(); ++i) {
        if (i > 0) *out++ = ':';
        out = PutHex(out, groups[i]);
    }
    return out;
}

struct Run {
    size_t start = 0;
    size_t length = 0;
};

// Of equally long runs, the first.
Run LongestZeroRun(const Groups& groups) {
    Run longest;
    size_t length = 0;
    for (size_t i = 0; i < kGroups; ++i) {
        length = groups[i] == 0 ? length + 1 : 0;
        if (length > longest.length) longest = {i + 1 - length, length};
    }
    return longest;
}

char* PutIPv6(char* out, std::span<const uint8_t> bytes) {
    Groups groups;
    for (size_t i = 0; i < kGroups; ++i) {
        groups[i] = static_cast<uint16_t>(bytes[2 * i] << 8 | bytes[2 * i + 1]);
    }
    const std::span<const uint16_t> all(groups);
    const Run run = LongestZeroRun(groups);
    if (run.length < 2) return PutGroups(out, all);
    if (run.start == 0) {
        const auto embedded = bytes.subspan(kIPv6Size - kIPv4Size);
        if (run.length == 6 || (run.length == 5 && groups[5] == 0xFFFF)) {
            out = Put(out, run.length == 6 ? "::" : "::ffff:");
            return PutOctets(out, embedded.first(kIPv4Size));
        }
    }
    out = PutGroups(out, all.first(run.start));
    out = Put(out, "::");
    return PutGroups(out, all.subspan(run.start + run.length));
}

template <typename T>
bool ParseWhole(std::string_view text, int radix, T& value) {
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, radix);
    return error == std::errc() && stop == end;
}

bool AppendIPv4(std::string_view text, ByteList& bytes) {
    for (size_t field = 1; field <= kIPv4Size; ++field) {
        const size_t dot = text.find('.');
        uint8_t value = 0;
        if ((dot == kNotFound) != (field == kIPv4Size) || !ParseWhole(text.substr(0, dot), 10, value)) {
            return false;
        }
        bytes.push_back(value);
        if (dot != kNotFound) text.remove_prefix(dot + 1);
    }
    return true;
}

// The groups on one side of "::". Only the end of the address may be dotted.
bool AppendGroups(std::string_view text, bool endsAddress, ByteList& bytes) {
    if (text.empty()) return true;
    for (;;) {
        const size_t colon = text.find(':');
        const std::string_view field = text.substr(0, colon);
        if (colon == kNotFound && endsAddress && field.find('.') != kNotFound)
            return AppendIPv4(field, bytes);
        uint16_t group = 0;
        if (field.size() > kGroupDigits || !ParseWhole(field, 16, group)) return false;
        bytes.push_back(static_cast<uint8_t>(group >> 8));
        bytes.push_back(static_cast<uint8_t>(group));
        if (colon == kNotFound) return true;
        text.remove_prefix(colon + 1);
    }
}

bool ParseIPv6(std::string_view text, ByteList& bytes) {
    const size_t gap = text.find("::");
    if (gap == kNotFound) return AppendGroups(text, true, bytes) && bytes.size() == kIPv6Size;
    ByteList tail;
    if (!AppendGroups(text.substr(0, gap), false, bytes) || !AppendGroups(text.substr(gap + 2), true, tail)) {
        return false;
    }
    if (bytes.size() + tail.size() >= kIPv6Size) return false;
    bytes.resize(kIPv6Size);
    std::copy_backward(tail.begin(), tail.end(), bytes.end());
    return true;
}

}  // namespace

JORM_ADDR_TEXT JORM_AddrText(int family, std::span<const uint8_t> address) {
    JORM_ADDR_TEXT text;
    char* end = text.chars.data();
    if (family == kFamilyIPv4 && address.size() >= kIPv4Size) end = PutOctets(end, address.first(kIPv4Size));
    if (family == kFamilyIPv6 && address.size() >= kIPv6Size) end = PutIPv6(end, address);
    text.length = static_cast<size_t>(end - text.chars.data());
    return text;
}

std::string JORM_InetNtop(int family, std::span<const uint8_t> address) {
    return std::string(JORM_AddrText(family, address).View());
}

bool JORM_InetPton(int family, std::string_view text, std::span<uint8_t> address) {
    ByteList bytes;
    const bool parsed = (family == kFamilyIPv4 && AppendIPv4(text, bytes)) ||
                        (family == kFamilyIPv6 && ParseIPv6(text, bytes));
    if (!parsed || bytes.size() > address.size()) return false;
    std::copy(bytes.begin(), bytes.end(), address.begin());
    return true;
}

bool JORM_StringToAddr(std::string_view text, std::span<uint8_t> address) {
    return JORM_InetPton(text.find(':') == kNotFound ? kFamilyIPv4 : kFamilyIPv6, text, address);
}

}  // namespace quorvex
