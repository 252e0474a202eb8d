#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "sim/device/Wire.h"

namespace quorvex::fuzz {

// How long the frame is that starts at an offset of a stream whose head is there.
using FrameSize = std::function<size_t(const sim::Wire& stream, size_t at)>;

// Zeros that complete the frame that a stream leaves open, so that what is sent behind it is read as a frame
// of its own. None when a frame is shorter than its head or longer than the longest, which the peer then
// reads no further.
std::optional<sim::Wire> Completion(std::string_view sent, size_t headSize, size_t longest,
                                    const FrameSize& size);

}  // namespace quorvex::fuzz
