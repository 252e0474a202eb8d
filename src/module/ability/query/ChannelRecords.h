// The encoding ability of a device that knows neither XML version.
#pragma once

#include "module/ability/AbilityRequest.h"

namespace quorvex {

// Asks for the binary record of each channel that the request names, and hands them to the library.
std::optional<AbilityAnswer> CombineWithLocalXml(int32_t userId, AbilityDevice& device,
                                                 ABILITY_PARSE_REQUEST request);

}  // namespace quorvex
