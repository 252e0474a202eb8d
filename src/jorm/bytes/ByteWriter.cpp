#include "jorm/bytes/ByteWriter.h"

namespace quorvex {

ByteWriter& ByteWriter::U8(uint8_t value) {
    return Integer(value, sizeof value, true);
}

ByteWriter& ByteWriter::U16(uint16_t value) {
    return Integer(value, sizeof value, true);
}

ByteWriter& ByteWriter::U32(uint32_t value) {
    return Integer(value, sizeof value, true);
}

ByteWriter& ByteWriter::U64(uint64_t value) {
    return Integer(value, sizeof value, true);
}

ByteWriter& ByteWriter::LittleU16(uint16_t value) {
    return Integer(value, sizeof value, false);
}

ByteWriter& ByteWriter::LittleU32(uint32_t value) {
    return Integer(value, sizeof value, false);
}

ByteWriter& ByteWriter::Append(Bytes bytes) {
    m_buffer.insert(m_buffer.end(), bytes.begin(), bytes.end());
    return *this;
}

ByteWriter& ByteWriter::Text(std::string_view text, size_t width) {
    const size_t end = Size() + width;
    return Append(BytesOfText(text.substr(0, width))).PadTo(end);
}

ByteWriter& ByteWriter::Zeros(size_t count) {
    return PadTo(Size() + count);
}

ByteWriter& ByteWriter::PadTo(size_t offset) {
    if (offset > Size()) m_buffer.resize(offset);
    return *this;
}

ByteWriter& ByteWriter::Integer(uint64_t value, size_t width, bool bigEndian) {
    const size_t start = Size();
    Zeros(width);
    for (size_t i = 0; i < width; ++i, value >>= 8) {
        m_buffer[start + (bigEndian ? width - 1 - i : i)] = static_cast<uint8_t>(value);
    }
    return *this;
}

}  // namespace quorvex
