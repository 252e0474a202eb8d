#pragma once

#include <optional>

#include "jorm/bytes/ByteReader.h"

namespace quorvex {

// A packet of a long link: its length, a word that is a status or a type, and the payload.
struct Frame {
    static constexpr size_t kHeadSize = 8;

    uint32_t code = 0;
    Bytes payload;

    // None for a packet too short to have a head.
    static std::optional<Frame> Parse(Bytes packet) {
        if (packet.size() < kHeadSize) return std::nullopt;
        return Frame{ByteReader(packet).At(4).U32(), packet.subspan(kHeadSize)};
    }

    ByteReader Reader() const { return ByteReader(payload); }
};

}  // namespace quorvex
