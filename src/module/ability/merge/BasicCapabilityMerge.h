#pragma once

#include "module/ability/AbilityRequest.h"

namespace quorvex {

// The children of HardwareCapability that each give the number of analog channels.
constexpr std::string_view kChannelCountElements[] = {"VideoInNum", "AudioInNum", "AnalogChannelNum"};

// Changes the template and prints its BasicCapability.
AbilityAnswer MergeBasicCapability(const CXmlWrapper& local, const CXmlWrapper& device, size_t outputSize,
                                   bool keepChannelCounts);

}  // namespace quorvex
