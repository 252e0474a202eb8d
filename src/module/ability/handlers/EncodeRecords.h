// The encoding ability of devices that give one binary record for each channel.
#pragma once

#include "module/ability/AbilityRequest.h"

namespace quorvex {

// An AudioVideoCompressInfo of version 2.0 with the video part only.
CXmlWrapper ConvertEncodeStructToV20(std::span<const ChannelEncodeAbility> channels);

}  // namespace quorvex
