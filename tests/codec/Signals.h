// The signals for which the codecs' output is known, 16000 samples each.
#pragma once

#include "jorm/bytes/Bytes.h"

namespace quorvex::test {

// Two triangle waves and noise, in ten mixtures from silence to overload.
Buffer MixedSignal();
// A tone whose level jumps, which reaches transition detection and frames that are cut off.
Buffer ToneBursts();
Buffer Noise(size_t size);

uint32_t Crc32(Bytes bytes);

// Whole streams, with a reset at the start.
Buffer EncodeG726(Bytes pcm);
Buffer DecodeG726(int bitRate, Bytes frames);

}  // namespace quorvex::test
