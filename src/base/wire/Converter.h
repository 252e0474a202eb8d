// Runs a record's map. On failure the last error is set and the caller's record is untouched.
// The caller's record may be unaligned, and a set never writes to it.
#pragma once

#include <optional>

#include "base/wire/Target.h"
#include "base/wire/WireMap.h"

namespace quorvex {

// For a record whose layout doesn't depend on the device.
const DeviceFacts& AnyDevice();

// A map with its types erased, as tables hold it. An empty one has two sizes of 0 and converts nothing.
class Converter {
public:
    constexpr Converter() = default;

    template <size_t Size, typename Record>
    Converter(RecordMap<Size, Record> map)
        : m_wireSize(Size),
          m_clientSize(sizeof(Record)),
          m_clientAlignment(alignof(Record)),
          m_map(reinterpret_cast<AnyMap>(map)) {
        m_run = [](AnyMap erased, MutableBytes bytes, WireState& state, void* record) {
            reinterpret_cast<RecordMap<Size, Record>>(erased)({bytes, state}, *static_cast<Record*>(record));
        };
    }

    // The same for a constant expression, which can't cast a function pointer. See kMap.
    template <auto Map, size_t Size, typename Record>
    static constexpr Converter Of(RecordMap<Size, Record>) {
        Converter converter;
        converter.m_wireSize = Size;
        converter.m_clientSize = sizeof(Record);
        converter.m_clientAlignment = alignof(Record);
        converter.m_run = [](AnyMap, MutableBytes bytes, WireState& state, void* record) {
            Map({bytes, state}, *static_cast<Record*>(record));
        };
        return converter;
    }

    constexpr size_t WireSize() const { return m_wireSize; }
    constexpr size_t ClientSize() const { return m_clientSize; }
    constexpr explicit operator bool() const { return m_run != nullptr; }

    // The same map, whose gets start from the caller's records rather than from zero.
    constexpr Converter OverCallerBytes() const {
        Converter converter = *this;
        converter.m_target = Target::AsCallerLeft;
        return converter;
    }

    // The same map, for a record whose get fails only where its u32 length word differs from WireSize() (the
    // first field of the map, with the usual rule): the word is looked at first, and the record converted
    // straight into the caller's, which is then left untouched all the same. Only where that room is aligned
    // for the record.
    constexpr Converter FailingOnlyAtItsLengthWord() const {
        Converter converter = *this;
        converter.m_failsOnlyAtLengthWord = true;
        return converter;
    }
    constexpr bool FailsOnlyAtItsLengthWord() const { return m_failsOnlyAtLengthWord; }

    // Fewer bytes than WireSize() are a version mismatch, and less room than ClientSize() a parameter error.
    // Whatever lies beyond either is left alone.
    bool FromWire(Bytes bytes, MutableBytes record, const DeviceFacts& device = AnyDevice()) const;
    // The same, but missing bytes read as zero.
    bool FromPaddedWire(Bytes bytes, MutableBytes record, const DeviceFacts& device = AnyDevice()) const;
    // Appends WireSize() bytes.
    bool ToWire(Bytes record, Buffer& bytes, const DeviceFacts& device = AnyDevice()) const;

    // The same for `count` records back to back, whose bytes are checked as a whole before any is converted.
    bool ListFromWire(Bytes bytes, size_t count, MutableBytes records,
                      const DeviceFacts& device = AnyDevice()) const;
    bool ListToWire(Bytes records, size_t count, Buffer& bytes,
                    const DeviceFacts& device = AnyDevice()) const;

    // The map alone, over an aligned record and bytes of exactly the two sizes.
    void Run(MutableBytes bytes, WireState& state, void* record) const;

private:
    using AnyMap = void (*)();

    bool ConvertInPlace(Bytes bytes, size_t count, MutableBytes records, const DeviceFacts& device) const;

    size_t m_wireSize = 0;
    size_t m_clientSize = 0;
    size_t m_clientAlignment = 1;
    Target m_target = Target::Cleared;
    bool m_failsOnlyAtLengthWord = false;
    AnyMap m_map = nullptr;
    void (*m_run)(AnyMap, MutableBytes, WireState&, void*) = nullptr;
};

// A map as a table's row names it: `.record = kMap<ConvertCfg1000>`.
template <auto Map>
inline constexpr Converter kMap = Converter::Of<Map>(Map);

template <size_t Size, typename Record>
Converter OverCallerBytes(RecordMap<Size, Record> map) {
    return Converter(map).OverCallerBytes();
}

template <size_t Size, typename Record>
bool FromWire(RecordMap<Size, Record> map, Bytes bytes, Record& record,
              const DeviceFacts& device = AnyDevice()) {
    return Converter(map).FromWire(bytes, MutableBytesOf(record), device);
}

template <size_t Size, typename Record>
bool FromPaddedWire(RecordMap<Size, Record> map, Bytes bytes, Record& record,
                    const DeviceFacts& device = AnyDevice()) {
    return Converter(map).FromPaddedWire(bytes, MutableBytesOf(record), device);
}

template <size_t Size, typename Record>
std::optional<Buffer> ToWire(RecordMap<Size, Record> map, const Record& record,
                             const DeviceFacts& device = AnyDevice()) {
    Buffer bytes;
    if (!Converter(map).ToWire(BytesOf(record), bytes, device)) return std::nullopt;
    return bytes;
}

// The same for a caller's record that may be null or unaligned, after the head of its request: a request
// that is built before the device is looked at.
template <size_t Size, typename Record>
std::optional<Buffer> ToWire(RecordMap<Size, Record> map, const Record* record, Buffer head) {
    if (!Converter(map).ToWire(BytesAt(record, sizeof(Record)), head)) return std::nullopt;
    return head;
}

// The map of a lone integer: a channel number, a switch.
void ConvertWord(OnWire<4> wire, uint32_t& word);

}  // namespace quorvex
