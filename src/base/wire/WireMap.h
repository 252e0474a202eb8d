// A record's layout on the wire, stated once for both directions:
//
//     void ConvertEntry(OnWire<64> wire, ZAFO_DVR_ENTRY& entry) {   // 64 bytes on the wire
//         wire.SizeWord(entry);
//         wire.At(4, entry.dwChannel);                            // the member's type picks the conversion
//         wire.At(8, entry.struItem, ConvertItem);                // nested records, one or an array
//         wire.Bits(40, entry.byFlag);
//     }
//
// A get fills the record from the device's bytes and a set fills the bytes from the record. The target starts
// zeroed, so what a map leaves out stays zero. Converter.h runs a map.
#pragma once

#include <quorvex/errors.h>
#include <quorvex/shapes.h>

#include <concepts>
#include <cstring>
#include <limits>

#include "jorm/ByteOrder.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

struct DeviceFacts;
template <size_t Size>
class OnWire;

// The map of a record that takes `Size` bytes on the wire.
template <size_t Size, typename Record>
using RecordMap = void (*)(OnWire<Size>, Record&);

// How the head of a record is checked: the error for a wrong length, by direction.
struct HeadRule {
    static constexpr uint32_t kUnchecked = ZAFO_ERR_NONE;

    uint32_t onGet = ZAFO_ERR_VERSION_MISMATCH;
    uint32_t onSet = ZAFO_ERR_PARAMETER;
    uint8_t version = 0;          // LengthHead: the version byte that a set writes
    bool laterMayDiffer = false;  // LengthHead: any length will do when the version byte is not 0
    const char* logAs = nullptr;  // a mismatch logs "<logAs> size[n] is wrong"
    bool logAsError = false;      // at level 1 rather than 2
    bool logsCount = false;       // with "IDCount[n]", the length of the list, after the name
};

inline constexpr HeadRule kUncheckedHead{.onGet = HeadRule::kUnchecked, .onSet = HeadRule::kUnchecked};
inline constexpr HeadRule kCheckedOnGet{.onSet = HeadRule::kUnchecked};
inline constexpr HeadRule kVersionErrorBothWays{.onSet = ZAFO_ERR_VERSION_MISMATCH};
inline constexpr HeadRule kParameterErrorBothWays{.onGet = ZAFO_ERR_PARAMETER};

// How a set turns a caller's flag into a bit.
enum class Flag {
    Shifted,  // as it stands, so that a 2 sets the next bit
    NonZero,
    LowBit,
};

// The order of an IPv4 address a.b.c.d on the wire.
enum class Octets { Network, Reversed };

// What a map touched. Tests and fuzzers use it to find the heads and to see fields overlap.
struct WireAccess {
    enum Kind { Head, Exact, Translated };
    Kind kind;
    const uint8_t* at;
    size_t size;
    uint32_t expected;  // of a Head
};

// What the maps of one conversion share.
struct WireState {
    bool isGet;
    const DeviceFacts& device;
    uint32_t error = ZAFO_ERR_NONE;  // the first one
    std::vector<WireAccess>* trace = nullptr;
    size_t listLength = 1;
    bool targetCleared = false;  // a get's record starts zeroed, so a field need not clear what it leaves
};

// How many leaves an array holds, as a whole number of its innermost elements; 1 for a leaf.
template <typename T>
constexpr size_t LeafCount() {
    if constexpr (std::is_array_v<T>) {
        return std::extent_v<T> * LeafCount<std::remove_extent_t<T>>();
    } else {
        return 1;
    }
}

// A cheap view of one record's bytes. An access outside them fails the conversion with ZAFO_ERR_INTERNAL.
class WireMap {
public:
    WireMap(MutableBytes bytes, WireState& state)
        : m_bytes(bytes),
          m_state(&state),
          m_plainGetSize(state.isGet && !state.trace ? bytes.size() : 0),
          m_textsGetSize(m_plainGetSize != 0 && state.targetCleared ? bytes.size() : 0) {}
    // A stretch of `whole`, which it lies inside.
    WireMap(MutableBytes bytes, const WireMap& whole)
        : m_bytes(bytes),
          m_state(whole.m_state),
          m_plainGetSize(whole.m_plainGetSize != 0 ? bytes.size() : 0),
          m_textsGetSize(whole.m_textsGetSize != 0 ? bytes.size() : 0) {}

    bool IsGet() const { return m_state->isGet; }
    bool IsSet() const { return !m_state->isGet; }
    bool TargetCleared() const { return m_state->targetCleared; }
    const DeviceFacts& Device() const { return m_state->device; }

    // Fails the conversion. The map may run on: its result is thrown away.
    void Refuse(uint32_t error);
    // Fails it with the usual error of its direction: a version mismatch on a get, a parameter error on a
    // set.
    void Refuse() { Refuse(IsGet() ? ZAFO_ERR_VERSION_MISMATCH : ZAFO_ERR_PARAMETER); }
    void GetOnly();
    void SetOnly();
    bool Ok() const { return m_state->error == ZAFO_ERR_NONE; }

    // Heads. Each is false when the length was refused.

    // A u32 length on the wire against the record's dwSize.
    template <typename Record>
    bool SizeWord(Record& record, const HeadRule& rule = {}) {
        const bool clientOk = Apart().ClientSize(record, rule);
        return Apart().WireLength(rule) && clientOk;
    }
    // A u16 length, a version byte and a reserved byte on the wire, against the record's dwSize.
    template <typename Record>
    bool LengthHead(Record& record, const HeadRule& rule = {}) {
        const bool clientOk = Apart().ClientSize(record, rule);
        return Apart().WireLengthHead(rule) && clientOk;
    }
    // The halves of these, for a record with a head on one side only.
    template <typename Record>
    bool ClientSize(Record& record, const HeadRule& rule = {}) {
        return Apart().ClientSize(record.dwSize, sizeof record, rule);
    }
    bool ClientSize(uint32_t& word, size_t size, const HeadRule& rule = {});
    bool WireLength(const HeadRule& rule = {});
    bool WireLengthHead(const HeadRule& rule = {});

    // Fields whose type picks the conversion: big-endian integers, the shared shapes, and arrays of these.

    template <std::integral Integer>
    [[gnu::always_inline]] void At(size_t offset, Integer& field) {
        if constexpr (sizeof field == sizeof(uint16_t) || sizeof field == sizeof(uint32_t)) {
            Word(offset, field);
        } else if constexpr (sizeof field == 1) {
            Copy<1>(offset, &field);
        } else {
            Apart().Integers(offset, MutableBytesOf(field), sizeof field);
        }
    }
    void At(size_t offset, ZAFO_DVR_TIME_WORDS& time);
    void At(size_t offset, ZAFO_DVR_TIME_COMPACT& time);
    void At(size_t offset, ZAFO_DVR_TIME_SEGMENT& segment) { Raw(offset, segment); }
    void At(size_t offset, ZAFO_DVR_SHORT_PAIR& pair);
    void At(size_t offset, ZAFO_DVR_SHORT_RECT& rect);
    void At(size_t offset, ZAFO_DVR_BIT_MASK96& mask);
    void At(size_t offset, ZAFO_VCA_POINT& point);
    void At(size_t offset, ZAFO_VCA_RECT& rect);
    void At(size_t offset, ZAFO_VCA_LINE& line);
    void At(size_t offset, ZAFO_VCA_POLYGON& polygon);
    void At(size_t offset, ZAFO_VCA_RECT_PAIR& pair);

    template <typename Element, size_t Count>
    [[gnu::always_inline]] void At(size_t offset, Element (&array)[Count]) {
        using Leaf = std::remove_all_extents_t<Element>;
        if constexpr (std::integral<Leaf> && sizeof(Leaf) == 1) {
            Copy<sizeof array>(offset, &array);
        } else if constexpr (std::integral<Leaf>) {
            Apart().Integers(offset, MutableBytesOf(array), sizeof(Leaf));
        } else {
            constexpr size_t kStride = ShapeSize(static_cast<Leaf*>(nullptr)) * LeafCount<Element>();
            for (size_t i = 0; i < Count; ++i) {
                At(offset + i * kStride, array[i]);
            }
        }
    }

    // A nested record, or an array of them back to back, by its own map.
    template <typename Field, size_t Size, typename Record>
    void At(size_t offset, Field& field, RecordMap<Size, Record> map) {
        if constexpr (std::is_array_v<Field> && !std::same_as<Field, Record>) {
            for (auto& element : field) {
                At(offset, element, map);
                offset += Size * LeafCount<std::remove_extent_t<Field>>();
            }
        } else {
            map(Part<Size>(offset), field);
        }
    }

    // Fields that say how they travel.

    // The bytes as they stand, whatever the member's type.
    template <PlainRecord Field>
    void Raw(size_t offset, Field& field) {
        Copy<sizeof field>(offset, &field);
    }
    void Raw(size_t offset, MutableBytes field) { Apart().Integers(offset, field, 1); }
    // Up to the terminator, and at most `limit` characters.
    void Text(size_t offset, std::span<char> text, size_t limit = std::numeric_limits<size_t>::max());
    // A secret that travels XOR-scrambled.
    template <PlainRecord Field>
    void Scrambled(size_t offset, Field& field) {
        Scrambled(offset, MutableBytesOf(field));
    }
    void Scrambled(size_t offset, MutableBytes field);

    // An integer with another width on the wire: wire.As<uint32_t>(8, record.byLevel).
    template <std::integral WireInteger, std::integral Field>
    void As(size_t offset, Field& field) {
        Translate<WireInteger>(
            offset, field, [](WireInteger value) { return value; }, [](Field value) { return value; });
    }
    // An integer whose values differ between the two sides.
    template <std::integral WireInteger, typename Field, typename ToClient, typename ToDevice>
    void Translate(size_t offset, Field& field, ToClient toClient, ToDevice toDevice) {
        WireInteger value = IsGet() ? WireInteger{} : static_cast<WireInteger>(toDevice(field));
        Apart().Integers(offset, MutableBytesOf(value), sizeof value, WireAccess::Translated);
        if (IsGet()) field = static_cast<Field>(toClient(value));
    }
    // A set writes the value; a get passes over it.
    template <std::integral WireInteger>
    void Constant(size_t offset, std::type_identity_t<WireInteger> value) {
        if (IsSet()) Apart().Integers(offset, MutableBytesOf(value), sizeof value, WireAccess::Translated);
    }
    // An integer that the device shows as 0 when it means `fallback`.
    template <std::integral Field>
    void ZeroMeans(size_t offset, Field& field, std::type_identity_t<Field> fallback) {
        Translate<Field>(
            offset, field, [=](Field value) { return value ? value : fallback; },
            [](Field value) { return value; });
    }

    // Flag i in bit i % 8 of byte i / 8.
    void Bits(size_t offset, std::span<uint8_t> flags, Flag rule = Flag::Shifted);
    // Flag i in bit i of a big-endian integer.
    void Mask16(size_t offset, std::span<uint8_t> flags, Flag rule = Flag::Shifted);
    void Mask32(size_t offset, std::span<uint8_t> flags, Flag rule = Flag::Shifted);
    void Mask32(size_t offset, std::span<uint32_t> flags, Flag rule = Flag::Shifted);

    void Thousandths16(size_t offset, float& value);
    void Thousandths32(size_t offset, float& value);
    void SignedThousandths32(size_t offset, float& value);

    // 4 bytes. Text that is no address travels as zeros, without an error; zeros read as "0.0.0.0".
    void IPv4(size_t offset, std::span<char> text, Octets order);
    // 16 bytes; likewise, with "::".
    void IPv6(size_t offset, std::span<char> text);
    // 20 bytes, usually in a slot of 24: the two in that order.
    [[gnu::always_inline]] void Address(size_t offset, ZAFO_DVR_IPADDR& address, Octets order) {
        // The usual get, a dozen times in some records: both texts at once, straight into the cleared fields.
        if (Within(m_textsGetSize, offset, kAddressSize))
            return order == Octets::Reversed
                       ? PutAddressTexts<Octets::Reversed>(m_bytes.data() + offset, address)
                       : PutAddressTexts<Octets::Network>(m_bytes.data() + offset, address);
        Apart().AddressApart(offset, address, order);
    }
    // Slots of 24 bytes, back to back.
    void Addresses(size_t offset, std::span<ZAFO_DVR_IPADDR> addresses, Octets order);

    // A u32 of seconds since 1970. A get of 0 leaves the time zero and is false; a set always takes local
    // time.
    enum class Zone { Local, Utc };
    bool Seconds(size_t offset, ZAFO_DVR_TIME_WORDS& time, Zone zone);

    // A stretch of this record, with offsets of its own.
    template <size_t Size>
    OnWire<Size> Part(size_t offset) {
        if (!Inside(offset, Size)) return OnWire<Size>(Apart().Slice(offset, Size), *m_state);
        return OnWire<Size>(m_bytes.subspan(offset, Size), *this);
    }

private:
    // A copy for the steps made apart, so that they never take this map's address: its view of the bytes can
    // then stay in registers, where the record's stores, which may alias anything in memory, leave it alone.
    WireMap Apart() const { return *this; }

    template <typename Shape>
    static constexpr size_t ShapeSize(Shape*) {
        return sizeof(Shape);
    }
    static constexpr size_t ShapeSize(ZAFO_DVR_BIT_MASK96*) { return 16; }
    static constexpr size_t ShapeSize(ZAFO_VCA_POINT*) { return 4; }
    static constexpr size_t ShapeSize(ZAFO_VCA_RECT*) { return 8; }
    static constexpr size_t ShapeSize(ZAFO_VCA_LINE*) { return 8; }
    static constexpr size_t ShapeSize(ZAFO_VCA_POLYGON*) { return 44; }
    static constexpr size_t ShapeSize(ZAFO_VCA_RECT_PAIR*) { return 20; }

    // Both are empty, with the conversion failed, when the bytes lie outside the record.
    MutableBytes Slice(size_t offset, size_t size);
    bool Inside(size_t offset, size_t size) const { return Within(m_bytes.size(), offset, size); }
    static bool Within(size_t whole, size_t offset, size_t size) {
        return offset <= whole && size <= whole - offset;
    }
    // Every field passes here, so the usual case is inline and the rest apart.
    MutableBytes Touch(size_t offset, size_t size, WireAccess::Kind kind, uint32_t expected = 0) {
        if (Inside(offset, size) && !m_state->trace) return {m_bytes.data() + offset, size};
        return Apart().TouchTraced(offset, size, kind, expected);
    }
    MutableBytes TouchTraced(size_t offset, size_t size, WireAccess::Kind kind, uint32_t expected);
    // The bytes when they lie inside and no trace is kept, which a field may then take in one piece. Else
    // empty, and the field goes the way of Touch.
    MutableBytes Untraced(size_t offset, size_t size) const {
        if (Inside(offset, size) && !m_state->trace) return {m_bytes.data() + offset, size};
        return {};
    }

    static constexpr size_t kAddressSize = 20;
    // One for each order, which a map knows where it names it.
    template <Octets Order>
    static void PutAddressTexts(const uint8_t* wire, ZAFO_DVR_IPADDR& address);
    void AddressApart(size_t offset, ZAFO_DVR_IPADDR& address, Octets order);

    void Integers(size_t offset, MutableBytes field, size_t width, WireAccess::Kind kind = WireAccess::Exact);
    // A lone field of 16 or 32 bits, the most common of all, here where the map inlines it: a call to it cost
    // more than the field.
    template <std::integral Integer>
    [[gnu::always_inline]] void Word(size_t offset, Integer& field) {
        using Unsigned = std::make_unsigned_t<Integer>;
        Unsigned word;
        // The usual get: one look at the bounds, which also says whether it is one.
        if (Within(m_plainGetSize, offset, sizeof field)) {
            std::memcpy(&word, m_bytes.data() + offset, sizeof word);
            word = Swapped(word);
            std::memcpy(&field, &word, sizeof word);
            return;
        }
        // A set, traced, or outside the record: the general way, which the usual case need not make room for.
        Apart().Integers(offset, MutableBytesOf(field), sizeof field);
    }
    template <std::unsigned_integral Unsigned>
    static Unsigned Swapped(Unsigned word) {
        if constexpr (sizeof word == sizeof(uint32_t)) {
            return JORM_Htonl(word);
        } else {
            return JORM_Htons(word);
        }
    }
    // Bytes as they stand, as many as the field's type holds: a copy of a known size is a few moves, where
    // most of the general one went to finding out how to copy.
    template <size_t Count>
    [[gnu::always_inline]] void Copy(size_t offset, void* field) {
        if (Within(m_plainGetSize, offset, Count)) {
            std::memcpy(field, m_bytes.data() + offset, Count);
            return;
        }
        Apart().Integers(offset, MutableBytesAt(field, Count), 1);
    }
    bool Length(size_t width, const HeadRule& rule);
    bool RefuseHead(uint32_t error, uint32_t found, const HeadRule& rule);

    MutableBytes m_bytes;  // a get never writes to them
    WireState* m_state;
    // The size of the bytes for a get that keeps no trace, and for one into a cleared record; else 0. Held
    // here, where the map keeps them in registers: behind the state they were read again after every store
    // into the record.
    size_t m_plainGetSize;
    size_t m_textsGetSize;
};

template <size_t Size>
class OnWire : public WireMap {
public:
    using WireMap::WireMap;
};

}  // namespace quorvex
