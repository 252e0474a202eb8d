// A channel's brightness, contrast, saturation and hue, as levels from 1 to 10.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "base/usercontrol/Device.h"

namespace quorvex {

using EffectLevels = std::array<uint32_t, 4>;

std::optional<EffectLevels> GetVideoEffect(const Device& device, int32_t channel);
bool SetVideoEffect(const Device& device, int32_t channel, const EffectLevels& levels);

}  // namespace quorvex
