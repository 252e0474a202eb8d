// What the ability library needs of a device's configuration.
#pragma once

#include "module/ability/AbilityRequest.h"

namespace quorvex {

std::optional<AbilityDevice> ReadAbilityDevice(int32_t userId);

// A device that can't list its IP channels has none.
void ReadIpChannels(int32_t userId, AbilityDevice& device);

}  // namespace quorvex
