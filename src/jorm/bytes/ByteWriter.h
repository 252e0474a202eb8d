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
    explicit ByteWriter(size_t expectedSize) { m_buffer.reserve(expectedSize); }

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

    size_t Size() const { return m_buffer.size(); }
    Bytes View() const { return m_buffer; }
    Buffer Take() { return std::exchange(m_buffer, {}); }

private:
    ByteWriter& Integer(uint64_t value, size_t width, bool bigEndian);

    Buffer m_buffer;
};

}  // namespace quorvex
