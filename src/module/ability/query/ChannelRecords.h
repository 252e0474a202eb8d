// The encoding ability of a device that knows neither XML version.
#pragma once

#include "base/usercontrol/Device.h"
#include "module/ability/AbilityRequest.h"

namespace quorvex {

// Asks for the binary record of each channel that the request names, and hands them to the library.
std::optional<AbilityAnswer> CombineWithLocalXml(const Device& login, AbilityDevice& device,
                                                 ABILITY_PARSE_REQUEST request);

}  // namespace quorvex
