/*
 * Sizes a frame from its bit rate and copies bytes with each pair swapped.
 */
#include "base/codec/g722/Frame.h"

#include <cstdio>

namespace quorvex::g722 {

std::optional<size_t> FrameBytesAt(int bitRate) {
    constexpr int kFramesPerSecond = 50;
    // 24000 bits a second make 480 bits, or 60 bytes, a frame.
    if (bitRate == 16000 || bitRate == 24000 || bitRate == 32000) return bitRate / kFramesPerSecond / 8;
    std::fputs("Error: bitrate must be 16000 or 24000 or 32000", stdout);
    return std::nullopt;
}

// An odd source writes its last byte one place further on, so the target needs the next even
// length.
void CopySwappingBytes(MutableBytes target, Bytes source) {
    for (size_t i = 0; i < source.size(); ++i)
        target[i ^ 1] = source[i];
}

}  // namespace quorvex::g722
