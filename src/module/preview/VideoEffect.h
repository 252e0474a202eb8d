// A channel's brightness, contrast, saturation and hue, as levels from 1 to 10.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace quorvex {

using EffectLevels = std::array<uint32_t, 4>;

std::optional<EffectLevels> GetVideoEffect(int32_t userId, int32_t channel);
bool SetVideoEffect(int32_t userId, int32_t channel, const EffectLevels& levels);

}  // namespace quorvex
