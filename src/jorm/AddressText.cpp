// The text forms of IPv4 and IPv6 addresses (RFC 4291, RFC 5952).
#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstring>

#include "jorm/Address.h"
#include "jorm/Text.h"

namespace quorvex {
namespace {

constexpr size_t kIPv4Size = 4;
constexpr size_t kIPv6Size = 16;
constexpr size_t kGroups = 8;
constexpr unsigned kGroupDigits = 4;
constexpr size_t kNotFound = std::string_view::npos;
constexpr unsigned kAllGroups = (1U << kGroups) - 1;

using ByteList = std::vector<uint8_t>;

// Texts are written into a fixed buffer that holds the longest address: a record of addresses formats a few
// dozen, and a string for each piece cost a good part of reading it. Each writer puts its characters at `out`
// and returns their end, which thus stays in a register: kept in memory, it had to be read again after every
// character, which might have overwritten it.

constexpr unsigned kNibbleBits = 4;
constexpr unsigned kCharBits = 8;

char* Put(char* out, std::string_view piece) {
    return std::copy(piece.begin(), piece.end(), out);
}

// Numbers are written without branches on their digits, which in a record's addresses follow no pattern that
// a prediction could learn. All of a number's characters are stored at once and the end moved past those that
// count: the store may reach beyond them, into the next number's place or the room after the text, where it
// leaves at most a separator followed by zeros.

char* PutStored(char* out, uint32_t characters, unsigned width) {
    std::memcpy(out, &characters, sizeof characters);
    return out + width;
}

// Each byte's decimal digits, the first in the lowest byte, followed by a dot: a number and its separator
// are one store. Beside it how many of the characters count.
struct DottedOctet {
    uint32_t characters;
    uint32_t width;
};

constexpr auto kDottedOctets = [] {
    std::array<DottedOctet, 256> table{};
    for (unsigned value = 0; value < table.size(); ++value) {
        uint32_t characters = 0;
        unsigned width = 0;
        for (const unsigned divisor : {100U, 10U, 1U}) {
            if (value >= divisor || divisor == 1)
                characters |= ('0' + value / divisor % 10) << kCharBits * width++;
        }
        table[value] = {characters | uint32_t{'.'} << kCharBits * width, width + 1};
    }
    return table;
}();

char* PutOctet(char* out, uint8_t octet) {
    const DottedOctet& dotted = kDottedOctets[octet];
    return PutStored(out, dotted.characters, dotted.width);
}

// a.b.c.d from a << 24 | b << 16 | c << 8 | d. The last number's dot lies beyond the end.
char* PutOctets(char* out, uint32_t address) {
    out = PutOctet(out, static_cast<uint8_t>(address >> 3 * kCharBits));
    out = PutOctet(out, static_cast<uint8_t>(address >> 2 * kCharBits));
    out = PutOctet(out, static_cast<uint8_t>(address >> kCharBits));
    return PutOctet(out, static_cast<uint8_t>(address)) - 1;
}

char* PutOctets(char* out, std::span<const uint8_t, kIPv4Size> octets) {
    return PutOctets(out, uint32_t{octets[0]} << 3 * kCharBits | uint32_t{octets[1]} << 2 * kCharBits |
                              uint32_t{octets[2]} << kCharBits | octets[3]);
}

// Bit i for a zero group i.
unsigned ZeroGroups(__m128i address) {
    const __m128i zeroWords = _mm_cmpeq_epi16(address, _mm_setzero_si128());
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(zeroWords, zeroWords))) & kAllGroups;
}

// By a group's zero digits, first digit in bit 0: how many leading zeros it drops (a zero group keeps one),
// and how far the text moves on with its colon.
struct GroupShape {
    std::array<uint8_t, 1U << kGroupDigits> skipped;
    std::array<uint8_t, 1U << kGroupDigits> advance;
};

constexpr auto kGroupShape = [] {
    GroupShape shape{};
    for (unsigned zeros = 0; zeros < shape.skipped.size(); ++zeros) {
        const auto skipped = static_cast<unsigned>(std::countr_zero(~zeros | 1U << (kGroupDigits - 1)));
        shape.skipped[zeros] = static_cast<uint8_t>(skipped);
        shape.advance[zeros] = static_cast<uint8_t>(kGroupDigits + 1 - skipped);
    }
    return shape;
}();

// The groups of an IPv6 address, whose 32 digits are worked out at once with SSE2, which every target has:
// x86-64, and 32-bit Windows built for it.
class HexGroups {
public:
    HexGroups(__m128i address, unsigned zeros) : m_zeros(zeros) {
        const __m128i lowNibbles = _mm_set1_epi8(0x0F);
        const __m128i high = _mm_and_si128(_mm_srli_epi16(address, kNibbleBits), lowNibbles);
        const __m128i low = _mm_and_si128(address, lowNibbles);
        // Each byte's two nibbles side by side, the high one first: the digits in the order they are written.
        const __m128i firstHalf = _mm_unpacklo_epi8(high, low);
        const __m128i secondHalf = _mm_unpackhi_epi8(high, low);
        StoreDigits(firstHalf, 0);
        StoreDigits(secondHalf, kDigitsPerHalf);
        std::memset(m_digits.data() + kGroups * kGroupDigits, 0, kGroupDigits);
        const __m128i zero = _mm_setzero_si128();
        const auto firstZeros = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(firstHalf, zero)));
        const auto secondZeros = static_cast<uint32_t>(_mm_movemask_epi8(_mm_cmpeq_epi8(secondHalf, zero)));
        const uint32_t zeroDigits = firstZeros | secondZeros << kDigitsPerHalf;
        m_zeroDigits = {zeroDigits & kEveryOtherNibble, zeroDigits >> kNibbleBits & kEveryOtherNibble};
    }

    bool IsZero(size_t group) const { return (m_zeros >> group & 1) != 0; }

    // Without leading zeros. Its store reaches into the next group's place or, for the last, over the zeros
    // behind the digits; no group starts beyond the 36th character, so it stays within the longest text.
    char* Put(char* out, size_t group) const {
        const uint32_t zeroDigits = m_zeroDigits[group % 2] >> kCharBits * (group / 2) & kGroupMask;
        std::memcpy(out, m_digits.data() + kGroupDigits * group + kGroupShape.skipped[zeroDigits],
                    kGroupDigits);
        return out + kGroupShape.advance[zeroDigits] - 1;
    }

    char* PutWithColon(char* out, size_t group) const {
        out = Put(out, group);
        *out = ':';
        return out + 1;
    }

    // All eight, as most addresses are written: spelt out, so that each group's shifts are constants.
    char* PutAll(char* out) const {
        out = PutWithColon(out, 0);
        out = PutWithColon(out, 1);
        out = PutWithColon(out, 2);
        out = PutWithColon(out, 3);
        out = PutWithColon(out, 4);
        out = PutWithColon(out, 5);
        out = PutWithColon(out, 6);
        return Put(out, 7);
    }

    // Groups first to last, not counting last.
    char* Put(char* out, size_t first, size_t last) const {
        for (size_t group = first; group < last; ++group) {
            if (group > first) *out++ = ':';
            out = Put(out, group);
        }
        return out;
    }

private:
    static constexpr size_t kDigitsPerHalf = 16;
    static constexpr uint32_t kGroupMask = 0xFF;
    static constexpr uint32_t kEveryOtherNibble = 0x0F0F0F0F;

    void StoreDigits(__m128i nibbles, size_t at) {
        constexpr char kLetterStep = 'a' - '0' - 10;
        const __m128i letters =
            _mm_and_si128(_mm_cmpgt_epi8(nibbles, _mm_set1_epi8(9)), _mm_set1_epi8(kLetterStep));
        const __m128i digits = _mm_add_epi8(_mm_add_epi8(nibbles, _mm_set1_epi8('0')), letters);
        std::memcpy(m_digits.data() + at, &digits, sizeof digits);
    }

    std::array<char, (kGroups + 1) * kGroupDigits> m_digits;  // and zeros for the last group's store
    // Bit i of the group's byte for a zero digit i: the even groups' bytes, then the odd ones'.
    std::array<uint32_t, 2> m_zeroDigits;
    unsigned m_zeros;
};

struct Run {
    size_t start = 0;
    size_t length = 0;
};

// Of equally long runs, the first.
Run LongestZeroRun(const HexGroups& groups) {
    Run longest;
    size_t length = 0;
    for (size_t i = 0; i < kGroups; ++i) {
        length = groups.IsZero(i) ? length + 1 : 0;
        if (length > longest.length) longest = {i + 1 - length, length};
    }
    return longest;
}

bool EndsInIPv4(std::span<const uint8_t, kIPv6Size> bytes, const Run& run) {
    constexpr size_t kMappedMark = 10;  // where ffff marks an IPv4-mapped address
    return run.start == 0 && (run.length == 6 || (run.length == 5 && bytes[kMappedMark] == 0xFF &&
                                                  bytes[kMappedMark + 1] == 0xFF));
}

char* PutIPv6(char* out, std::span<const uint8_t, kIPv6Size> bytes) {
    __m128i address;
    std::memcpy(&address, bytes.data(), sizeof address);
    const unsigned zeros = ZeroGroups(address);
    // An address that is not set, the commonest of all, needs no digits.
    constexpr uint32_t kGap = ':' | ':' << kCharBits;
    if (zeros == kAllGroups) return PutStored(out, kGap, 2);
    const HexGroups groups(address, zeros);
    // Most addresses have no two zero groups side by side.
    if ((zeros & zeros >> 1) == 0) return groups.PutAll(out);
    const Run run = LongestZeroRun(groups);
    if (EndsInIPv4(bytes, run)) {
        out = Put(out, run.length == 6 ? "::" : "::ffff:");
        return PutOctets(out, bytes.last<kIPv4Size>());
    }
    out = groups.Put(out, 0, run.start);
    out = PutStored(out, kGap, 2);
    return groups.Put(out, run.start + run.length, kGroups);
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

char* JORM_PutIPv4Text(std::span<const uint8_t, kIPv4Size> address, char* out) {
    return PutOctets(out, address);
}

char* JORM_PutIPv4Text(uint32_t address, char* out) {
    return PutOctets(out, address);
}

char* JORM_PutIPv6Text(std::span<const uint8_t, kIPv6Size> address, char* out) {
    return PutIPv6(out, address);
}

JORM_ADDR_TEXT JORM_AddrText(int family, std::span<const uint8_t> address) {
    JORM_ADDR_TEXT text;
    char* end = text.chars.data();
    if (family == kFamilyIPv4 && address.size() >= kIPv4Size) {
        end = JORM_PutIPv4Text(address.first<kIPv4Size>(), end);
    }
    if (family == kFamilyIPv6 && address.size() >= kIPv6Size) {
        end = JORM_PutIPv6Text(address.first<kIPv6Size>(), end);
    }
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
