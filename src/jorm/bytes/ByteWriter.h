#pragma once

#include <utility>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

// Builds a request in order, big-endian unless a name says otherwise:
//     const Buffer body = ByteWriter().U32(channel).Text(name, 32).PadTo(64).Take();
class ByteWriter {
public:
    ByteWriter() = default;
    // Room for a known size up front, so that the writes do not grow the buffer step by step.
    explicit ByteWriter(size_t expectedSize) : m_buffer(expectedSize), m_room(m_buffer) {}
    // The caller's room, which must outlive the writer; bytes beyond it go to the heap, with those before.
    explicit ByteWriter(MutableBytes room) : m_room(room) {}
    // A move keeps the room, which is either the caller's or the buffer's storage, which moves along.
    ByteWriter(ByteWriter&& other) noexcept
        : m_buffer(std::move(other.m_buffer)),
          m_room(std::exchange(other.m_room, {})),
          m_size(std::exchange(other.m_size, 0)) {}
    ByteWriter& operator=(ByteWriter&&) = delete;

    ByteWriter& U8(uint8_t value);
    ByteWriter& U16(uint16_t value);
    ByteWriter& U32(uint32_t value);
    ByteWriter& U64(uint64_t value);
    ByteWriter& I32(int32_t value) { return U32(static_cast<uint32_t>(value)); }
    ByteWriter& LittleU16(uint16_t value);
    ByteWriter& LittleU32(uint32_t value);

    ByteWriter& Append(Bytes bytes);
    // A text field of the given width: cut to it, or padded with zeros.
    ByteWriter& Text(std::string_view text, size_t width);
    ByteWriter& Zeros(size_t count);
    // Zeros up to an offset from the start.
    ByteWriter& PadTo(size_t offset);

    size_t Size() const { return m_size; }
    Bytes View() const { return m_room.first(m_size); }
    Buffer Take();

private:
    template <size_t Width>
    ByteWriter& Integer(uint64_t value, bool bigEndian);
    // The next `count` bytes, for the caller to fill.
    uint8_t* Room(size_t count);
    void Grow(size_t size);

    // The room is grown ahead of the bytes written, so that each write is a store, where growing the buffer
    // for it was a call. It is the caller's or the buffer.
    Buffer m_buffer;
    MutableBytes m_room;
    size_t m_size = 0;
};

}  // namespace quorvex
