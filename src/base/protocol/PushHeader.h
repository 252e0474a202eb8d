// The header of every message on a connection that a push-mode device opened.
#pragma once

#include <optional>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

struct PUSH_HEADER {
    static constexpr uint32_t kMagic = 0xD7C9CEC4;
    static constexpr size_t kSize = 20;
    // The leading bytes that tell how long a header is.
    static constexpr size_t kPrefixSize = 8;

    uint8_t version = 1;
    uint8_t flags = 0;  // byte 7
    uint32_t command = 0;
    uint32_t sequence = 0;
    uint32_t bodyLength = 0;
};

Buffer BuildPushHeader(const PUSH_HEADER& header);

bool StartsWithPushMagic(Bytes bytes);

// The length of the header that starts with these kPrefixSize bytes; none when they are malformed.
// Later versions may have longer headers, whose last word is still the body's length.
std::optional<size_t> PushHeadLength(Bytes prefix);

}  // namespace quorvex
