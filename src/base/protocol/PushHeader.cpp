#include "base/protocol/PushHeader.h"

#include "jorm/bytes/ByteReader.h"
#include "jorm/bytes/ByteWriter.h"

namespace quorvex {

Buffer BuildPushHeader(const PUSH_HEADER& header) {
    ByteWriter wire;
    wire.U32(PUSH_HEADER::kMagic).U8(header.version).U8(PUSH_HEADER::kSize).U8(1).U8(header.flags);
    return wire.U32(header.command).U32(header.sequence).U32(header.bodyLength).Take();
}

bool StartsWithPushMagic(Bytes bytes) {
    return ByteReader(bytes).U32() == PUSH_HEADER::kMagic;
}

std::optional<size_t> PushHeadLength(Bytes prefix) {
    ByteReader reader(prefix);
    const uint8_t version = reader.At(4).U8();
    const size_t length = reader.U8();
    if (version == 0 || length < PUSH_HEADER::kSize) return std::nullopt;
    if (version == 1 && length != PUSH_HEADER::kSize) return std::nullopt;
    return length;
}

}  // namespace quorvex
