// The shape of an ITU-T G.722.1 frame: 20 ms of 16 kHz audio as 320 transform coefficients, of which
// the lowest 14 regions of 20 are coded. Each region has a level (its power in steps of 3 dB) and a
// category (0 is the finest quantizer, and 7 sends nothing).
#pragma once

#include <array>
#include <optional>

#include "base/codec/Pcm.h"

namespace quorvex::g722 {

inline constexpr size_t kFrameSamples = 320;
inline constexpr size_t kHalfFrame = kFrameSamples / 2;
inline constexpr size_t kFramePcmBytes = kFrameSamples * kSampleBytes;
inline constexpr size_t kLargestFrameBytes = 80;
inline constexpr size_t kRegions = 14;
inline constexpr size_t kRegionSize = 20;

inline constexpr int kLowestLevel = -15;
inline constexpr int kHighestLevel = 24;
// What makes a level an index of the amplitude tables.
inline constexpr int kAmplitudeOffset = 24;
// A frame is scaled up by at most this many bits before its transform.
inline constexpr int kLargestShift = 9;
inline constexpr int kSilentCategory = 7;

// A frame holds the first level, the differences between the levels, the rate control value, the
// regions' vectors, and then ones to its end.
inline constexpr int kFirstLevelBits = 5;
inline constexpr int kFirstLevelOffset = 7;
inline constexpr int kLowestDifference = -12;
inline constexpr int kHighestDifference = 11;
inline constexpr int kRateControlBits = 4;
inline constexpr int kHighestRateControl = 15;

using Block = std::array<int16_t, kFrameSamples>;
using PerRegion = std::array<int, kRegions>;

// Prints a complaint unless the rate is 16000, 24000 or 32000.
std::optional<size_t> FrameBytesAt(int bitRate);

// A frame's bits are stored as 16-bit words, low byte first. This converts in either direction.
void CopySwappingBytes(MutableBytes target, Bytes source);

}  // namespace quorvex::g722
