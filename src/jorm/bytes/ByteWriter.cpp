/*
 * Each write asks Room for its bytes and stores them there, and Room calls Grow when the space
 * runs out. The space is the caller's memory or m_buffer, told apart by comparing data pointers,
 * and moves to the heap at the first overflow.
 */
#include "jorm/bytes/ByteWriter.h"

#include <algorithm>

namespace quorvex {

ByteWriter& ByteWriter::U8(uint8_t value) {
    return Integer<sizeof value>(value, true);
}

ByteWriter& ByteWriter::U16(uint16_t value) {
    return Integer<sizeof value>(value, true);
}

ByteWriter& ByteWriter::U32(uint32_t value) {
    return Integer<sizeof value>(value, true);
}

ByteWriter& ByteWriter::U64(uint64_t value) {
    return Integer<sizeof value>(value, true);
}

ByteWriter& ByteWriter::LittleU16(uint16_t value) {
    return Integer<sizeof value>(value, false);
}

ByteWriter& ByteWriter::LittleU32(uint32_t value) {
    return Integer<sizeof value>(value, false);
}

ByteWriter& ByteWriter::Append(Bytes bytes) {
    if (!bytes.empty()) std::copy(bytes.begin(), bytes.end(), Room(bytes.size()));
    return *this;
}

ByteWriter& ByteWriter::Text(std::string_view text, size_t width) {
    // Taken before the append, so that a short text is padded to the field's end and a cut one
    // gets no padding.
    const size_t end = Size() + width;
    return Append(BytesOfText(text.substr(0, width))).PadTo(end);
}

ByteWriter& ByteWriter::Zeros(size_t count) {
    if (count > 0) std::fill_n(Room(count), count, 0);
    return *this;
}

ByteWriter& ByteWriter::PadTo(size_t offset) {
    return offset > Size() ? Zeros(offset - Size()) : *this;
}

// Bytes still in the caller's room are first copied to the heap. The writer is left empty, without
// the caller's room.
Buffer ByteWriter::Take() {
    if (m_room.data() != m_buffer.data()) Grow(m_size);
    m_buffer.resize(std::exchange(m_size, 0));
    m_room = {};
    return std::exchange(m_buffer, {});
}

template <size_t Width>
ByteWriter& ByteWriter::Integer(uint64_t value, bool bigEndian) {
    constexpr size_t kByteBits = 8;
    uint8_t* const bytes = Room(Width);
    for (size_t i = 0; i < Width; ++i, value >>= kByteBits) {
        // The lowest byte goes first into its place: for a big-endian U16 of 0x1234, 0x34 goes to
        // index 1, then 0x12 to index 0.
        bytes[bigEndian ? Width - 1 - i : i] = static_cast<uint8_t>(value);
    }
    return *this;
}

// The pointer holds only until the next growth. With 14 of 16 bytes used, a U32 makes the size 18
// and the room 32.
uint8_t* ByteWriter::Room(size_t count) {
    const size_t start = m_size;
    m_size += count;
    if (m_size > m_room.size()) Grow(std::max(m_size, 2 * m_room.size()));
    return m_room.data() + start;
}

void ByteWriter::Grow(size_t size) {
    if (m_room.data() == m_buffer.data()) {
        m_buffer.resize(size);
    } else {
        Buffer grown(size);
        // Room has already counted the new bytes in m_size, so the old room's size bounds the
        // copy.
        std::copy_n(m_room.data(), std::min(m_size, m_room.size()), grown.data());
        m_buffer = std::move(grown);
    }
    m_room = m_buffer;
}

}  // namespace quorvex
