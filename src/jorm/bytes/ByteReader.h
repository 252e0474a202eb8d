#pragma once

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
        CopyTo(raw);
        uint64_t value = 0;
        for (size_t i = 0; i < sizeof(T); ++i) {
            value = value << 8 | raw[BigEndian ? i : sizeof(T) - 1 - i];
        }
        return static_cast<T>(value);
    }

    Bytes m_bytes;
    size_t m_position = 0;
    bool m_ok = true;
};

}  // namespace quorvex
