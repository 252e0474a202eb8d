// The pictures that follow a record back to back, with their lengths in the record.
#pragma once

#include "base/error/LastError.h"
#include "base/wire/Converter.h"
#include "jorm/bytes/ByteReader.h"

namespace quorvex {

class TrailingPictures {
public:
    explicit TrailingPictures(Bytes afterRecord) : m_reader(afterRecord) {}

    // Null for an empty picture, and from the first one that passes the end of the bytes.
    const uint8_t* Next(uint32_t length) {
        const Bytes picture = m_reader.Take(length);
        return m_reader.Ok() && length > 0 ? picture.data() : nullptr;
    }

    // False, with ZAFO_ERR_BAD_DATA, when the pictures asked for were not all there.
    bool Result() const { return m_reader.Ok() ? true : Fail(ZAFO_ERR_BAD_DATA); }

private:
    ByteReader m_reader;
};

// Converts the record at the start of a frame, and gives what follows it.
template <size_t Size, typename Record>
std::optional<TrailingPictures> ReadBeforePictures(RecordMap<Size, Record> map, Bytes frame, Record& record) {
    if (!FromWire(map, frame, record)) return std::nullopt;
    return TrailingPictures(frame.subspan(Size));
}

}  // namespace quorvex
