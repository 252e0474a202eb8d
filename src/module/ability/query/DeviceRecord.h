// What the ability library needs of a device's configuration.
#pragma once

#include "base/usercontrol/Device.h"
#include "module/ability/AbilityRequest.h"

namespace quorvex {

std::optional<AbilityDevice> ReadAbilityDevice(const Device& login);

// A device that can't list its IP channels has none.
void ReadIpChannels(const Device& login, AbilityDevice& device);

}  // namespace quorvex
