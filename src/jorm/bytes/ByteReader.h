#pragma once

#include <bit>
#include <cstring>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

// Reads a peer's bytes in order, big-endian unless a name says otherwise. It never reads outside
// them: missing bytes count as zero and clear Ok(), so one check can follow a run of reads.
class ByteReader {
public:
    explicit ByteReader(Bytes bytes) : m_bytes(bytes) {}

    bool Ok() const { return m_ok; }
    size_t Position() const { return m_position; }
    size_t Remaining() const { return m_bytes.size() - m_position; }
    Bytes Rest() const { return m_bytes.subspan(m_position); }

    // Moves to an offset from the start: reader.At(8).U32().
    ByteReader& At(size_t offset) {
        m_position = 0;
        return Skip(offset);
    }

    ByteReader& Skip(size_t count) {
        Take(count);
        return *this;
    }

    // The next bytes; fewer than asked for when the input ends first.
    Bytes Take(size_t count) {
        if (count > Remaining()) {
            count = Remaining();
            m_ok = false;
        }
        m_position += count;
        return m_bytes.subspan(m_position - count, count);
    }

    void CopyTo(MutableBytes target) { ZeroBytes(target.subspan(CopyBytes(target, Take(target.size())))); }

    // A text field of the given width, up to its terminator if it has one.
    std::string_view Text(size_t width) { return TextOf(Take(width)); }

    uint8_t U8() { return Integer<uint8_t, true>(); }
    uint16_t U16() { return Integer<uint16_t, true>(); }
    uint32_t U32() { return Integer<uint32_t, true>(); }
    uint64_t U64() { return Integer<uint64_t, true>(); }
    int32_t I32() { return static_cast<int32_t>(U32()); }
    uint16_t LittleU16() { return Integer<uint16_t, false>(); }
    uint32_t LittleU32() { return Integer<uint32_t, false>(); }

private:
    template <typename T, bool BigEndian>
    T Integer() {
        uint8_t raw[sizeof(T)];
        // Whole, as nearly every integer is, it is one load: the copy and the zeros behind it cost calls.
        if (sizeof raw <= Remaining()) {
            std::memcpy(raw, m_bytes.data() + m_position, sizeof raw);
            m_position += sizeof raw;
        } else {
            CopyTo(raw);
        }
        T value;
        std::memcpy(&value, raw, sizeof value);
        // A loop over the bytes stays a loop; the shifts of Reversed become one instruction.
        return BigEndian == (std::endian::native == std::endian::big) ? value : Reversed(value);
    }

    template <typename T>
    static T Reversed(T value) {
        if constexpr (sizeof(T) == sizeof(uint64_t)) {
            const auto low = static_cast<uint32_t>(value);
            const auto high = static_cast<uint32_t>(value >> 32);
            return static_cast<T>(uint64_t{Reversed(low)} << 32 | Reversed(high));
        } else if constexpr (sizeof(T) == sizeof(uint32_t)) {
            return value << 24 | (value & 0xFF00) << 8 | (value >> 8 & 0xFF00) | value >> 24;
        } else if constexpr (sizeof(T) == sizeof(uint16_t)) {
            return static_cast<T>(value << 8 | value >> 8);
        } else {
            return value;
        }
    }

    Bytes m_bytes;
    size_t m_position = 0;
    bool m_ok = true;
};

}  // namespace quorvex
