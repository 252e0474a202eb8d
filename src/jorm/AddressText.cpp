// The text forms of IPv4 and IPv6 addresses (RFC 4291, RFC 5952).
#include <emmintrin.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <utility>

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

constexpr std::array<DottedOctet, 256> OctetTable(bool dotted) {
    std::array<DottedOctet, 256> table{};
    for (unsigned value = 0; value < table.size(); ++value) {
        uint32_t characters = 0;
        unsigned width = 0;
        const std::array<unsigned, 3> digits = {value / 100, value / 10 % 10, value % 10};
        const size_t first = value >= 100 ? 0 : value >= 10 ? 1 : 2;
        for (size_t digit = first; digit < digits.size(); ++digit) {
            characters |= ('0' + digits[digit]) << kCharBits * width++;
        }
        table[value] = dotted ? DottedOctet{characters | uint32_t{'.'} << kCharBits * width, width + 1}
                              : DottedOctet{characters, width};
    }
    return table;
}

constexpr auto kDottedOctets = OctetTable(true);
// The last number's, without the dot: its store then leaves a zero at the end, which ends the text.
constexpr auto kLastOctets = OctetTable(false);

char* PutOctet(char* out, uint8_t octet, const std::array<DottedOctet, 256>& table = kDottedOctets) {
    const DottedOctet& dotted = table[octet];
    return PutStored(out, dotted.characters, dotted.width);
}

// a.b.c.d from a << 24 | b << 16 | c << 8 | d.
char* PutOctets(char* out, uint32_t address) {
    out = PutOctet(out, static_cast<uint8_t>(address >> 3 * kCharBits));
    out = PutOctet(out, static_cast<uint8_t>(address >> 2 * kCharBits));
    out = PutOctet(out, static_cast<uint8_t>(address >> kCharBits));
    return PutOctet(out, static_cast<uint8_t>(address), kLastOctets);
}

// a.b.c.d from bytes that lie in the order the indices give. Each is loaded alone, which costs less than
// shifting it out of a word.
template <size_t A, size_t B, size_t C, size_t D>
char* PutOctets(char* out, std::span<const uint8_t, kIPv4Size> octets) {
    out = PutOctet(out, octets[A]);
    out = PutOctet(out, octets[B]);
    out = PutOctet(out, octets[C]);
    return PutOctet(out, octets[D], kLastOctets);
}

// Bit i for a zero group i.
unsigned ZeroGroups(__m128i address) {
    const __m128i zeroWords = _mm_cmpeq_epi16(address, _mm_setzero_si128());
    // Packed beside zeros, so that the mask has no bits above the eighth.
    return static_cast<unsigned>(_mm_movemask_epi8(_mm_packs_epi16(zeroWords, _mm_setzero_si128())));
}

// The groups of an IPv6 address, worked out at once with SSE2, which every target has: x86-64, and 32-bit
// Windows built for it. Each group's four digits lie in a slot of eight characters with its colon (the last
// has none) and zeros. For each group, where its text begins in the slots, past the leading zeros that it
// drops (a zero group keeps one), is worked out apart (FromOf). A group is then one load from its slot and
// one store.
class HexGroups {
public:
    explicit HexGroups(__m128i address) {
        const __m128i lowNibbles = _mm_set1_epi8(0x0F);
        const __m128i high = _mm_and_si128(_mm_srli_epi16(address, kNibbleBits), lowNibbles);
        const __m128i low = _mm_and_si128(address, lowNibbles);
        // Each byte's two nibbles side by side, the high one first: the digits in the order they are written.
        const __m128i firstHalf = Characters(_mm_unpacklo_epi8(high, low));
        const __m128i secondHalf = Characters(_mm_unpackhi_epi8(high, low));
        const __m128i colons = _mm_set1_epi32(':');
        StoreSlots(0, _mm_unpacklo_epi32(firstHalf, colons));
        StoreSlots(2, _mm_unpackhi_epi32(firstHalf, colons));
        StoreSlots(4, _mm_unpacklo_epi32(secondHalf, colons));
        StoreSlots(6, _mm_unpackhi_epi32(secondHalf, _mm_set_epi32(0, ':', 0, ':')));
        StoreSlots(kGroups, _mm_setzero_si128());
    }

    // Where each group's text begins in the slots, past the leading zeros that it drops.
    static __m128i FromOf(__m128i address) { return _mm_sub_epi16(SlotStarts(), Dropped(address)); }

    // All eight, as most addresses are written, each group stored where the one before ends. Its end follows
    // from where it was read, so that no running sum of the widths is needed. A group's store reaches beyond
    // it into the next one's place, which the next store overwrites, and the last one's over the zeros behind
    // it.
    char* PutAll(char* out, __m128i from) const {
        // Group g's text begins at out + the sum over i < g of (8i + 5 - from[i]): the constant part is
        // the store's displacement, and `base` takes off what each group was read from. An address as a
        // number, since it lies far before `out`.
        auto base = reinterpret_cast<uintptr_t>(out);
        // Spelt out, since a group's place in the vector must be a constant.
        [&]<int... Group>(std::integer_sequence<int, Group...>) {
            ((base = PutGroup(base, Group, _mm_extract_epi16(from, Group))), ...);
        }
        (std::make_integer_sequence<int, kGroups>());
        return reinterpret_cast<char*>(base + GroupsStart(kGroups) - 1);  // the eighth has no colon
    }

    // Groups first to last, not counting last, each with its colon but the eighth. A store leaves nothing but
    // zeros beyond its group's text.
    char* Put(char* out, __m128i groupsFrom, size_t first, size_t last) const {
        std::array<uint16_t, kGroups> from;
        std::memcpy(from.data(), &groupsFrom, sizeof from);
        for (size_t group = first; group < last; ++group) {
            const size_t dropped = from[group] - kSlotSize * group;
            uint64_t slot;
            std::memcpy(&slot, m_slots.data() + from[group], sizeof slot);
            slot &= ~uint64_t{0} >> kCharBits * dropped;
            std::memcpy(out, &slot, sizeof slot);
            out += kGroupDigits + (group + 1 < kGroups) - dropped;
        }
        return out;
    }

private:
    static constexpr size_t kSlotSize = 8;
    static constexpr size_t kGroupWidth = kGroupDigits + 1;  // with its colon
    static __m128i SlotStarts() { return _mm_setr_epi16(0, 8, 16, 24, 32, 40, 48, 56); }

    // Minus the leading zeros that each group drops. A group drops one for each of 0x1000, 0x100 and 0x10
    // that it lies below, and a true comparison is -1.
    static __m128i Dropped(__m128i address) {
        return _mm_add_epi16(_mm_add_epi16(Below(address, 0x1000), Below(address, 0x100)),
                             Below(address, 0x10));
    }
    // Where group `group` would begin if every group before it kept all its digits and was read from the
    // start of its slot.
    static constexpr size_t GroupsStart(size_t group) {
        return group * kGroupWidth + kSlotSize * (group * (group - 1) / 2);
    }
    // A group's text, from its slot past its dropped zeros, and the base for the next.
    uintptr_t PutGroup(uintptr_t base, size_t group, size_t from) const {
        std::memcpy(reinterpret_cast<char*>(base + GroupsStart(group)), m_slots.data() + from, kSlotSize);
        return base - from;
    }

    static __m128i Characters(__m128i nibbles) {
        constexpr char kLetterStep = 'a' - '0' - 10;
        const __m128i letters =
            _mm_and_si128(_mm_cmpgt_epi8(nibbles, _mm_set1_epi8(9)), _mm_set1_epi8(kLetterStep));
        return _mm_add_epi8(_mm_add_epi8(nibbles, _mm_set1_epi8('0')), letters);
    }
    // -1 where a group lies below `limit`, a power of 16: where its digits from there up are zero. A group's
    // first byte is its high one, which is the low one of its 16 bits here.
    static __m128i Below(__m128i address, unsigned limit) {
        const auto digitsUp = static_cast<uint16_t>(~(limit - 1));
        const auto asStored = static_cast<int16_t>(std::rotl(digitsUp, kCharBits));
        return _mm_cmpeq_epi16(_mm_and_si128(address, _mm_set1_epi16(asStored)), _mm_setzero_si128());
    }
    void StoreSlots(size_t group, __m128i slots) {
        std::memcpy(m_slots.data() + kSlotSize * group, &slots, sizeof slots);
    }

    // Behind the eighth, zeros for its store and the loads that start inside it.
    std::array<char, (kGroups + 2) * kSlotSize> m_slots;
};

struct Run {
    size_t start = 0;
    size_t length = 0;
};

// Of equally long runs, the first.
Run LongestZeroRun(unsigned zeros) {
    Run longest;
    size_t length = 0;
    for (size_t i = 0; i < kGroups; ++i) {
        length = (zeros >> i & 1) != 0 ? length + 1 : 0;
        if (length > longest.length) longest = {i + 1 - length, length};
    }
    return longest;
}

bool EndsInIPv4(std::span<const uint8_t, kIPv6Size> bytes, const Run& run) {
    constexpr size_t kMappedMark = 10;  // where ffff marks an IPv4-mapped address
    return run.start == 0 && (run.length == 6 || (run.length == 5 && bytes[kMappedMark] == 0xFF &&
                                                  bytes[kMappedMark + 1] == 0xFF));
}

// An address with a run of two zero groups or more, which is shortened to "::". Apart, so that the usual
// address needs none of the registers that this one takes. The usual ways leave a zero at the end with their
// last store; this one stores it.
[[gnu::noinline]] char* PutShortened(char* out, std::span<const uint8_t, kIPv6Size> bytes, __m128i address,
                                     unsigned zeros) {
    const Run run = LongestZeroRun(zeros);
    if (EndsInIPv4(bytes, run)) {
        return PutOctets<0, 1, 2, 3>(Put(out, run.length == 6 ? "::" : "::ffff:"), bytes.last<kIPv4Size>());
    }
    const HexGroups groups(address);
    const __m128i from = HexGroups::FromOf(address);
    out = groups.Put(out, from, 0, run.start);
    if (run.start == 0) *out++ = ':';
    *out++ = ':';
    out = groups.Put(out, from, run.start + run.length, kGroups);
    *out = 0;
    return out;
}

char* PutIPv6(char* out, std::span<const uint8_t, kIPv6Size> bytes) {
    __m128i address;
    std::memcpy(&address, bytes.data(), sizeof address);
    const unsigned zeros = ZeroGroups(address);
    // An address that is not set, the commonest of all, needs no digits.
    constexpr uint32_t kGap = ':' | ':' << kCharBits;
    if (zeros == kAllGroups) return PutStored(out, kGap, 2);
    // Most addresses have no two zero groups side by side.
    if ((zeros & zeros >> 1) == 0) return HexGroups(address).PutAll(out, HexGroups::FromOf(address));
    return PutShortened(out, bytes, address, zeros);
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
    return PutOctets<0, 1, 2, 3>(out, address);
}

char* JORM_PutReversedIPv4Text(std::span<const uint8_t, kIPv4Size> address, char* out) {
    return PutOctets<3, 2, 1, 0>(out, address);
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
