// One handler for each ability that the library answers.
#pragma once

#include "module/ability/AbilityRequest.h"

namespace quorvex {

using AbilityHandler = AbilityAnswer(const AbilityDevice& device, const ABILITY_PARSE_REQUEST& request);

// LocalAbilities.cpp: a section of the template, whatever the device answered.
AbilityAnswer ProcessLocalAbility(const AbilityDevice& device, const ABILITY_PARSE_REQUEST& request,
                                  const char* root, const char* logPrefix);
AbilityHandler ProcessChannelInputAbility;
AbilityHandler ProcessUserAbility;
AbilityHandler ProcessNetAppAbility;
AbilityHandler ProcessVideoPicAbility;
AbilityHandler ProcessJpegCaptureAbility;
AbilityHandler ProcessSerialAbility;

// SoftHardwareAbility.cpp
AbilityHandler ProcessSoftHardwareAbility;

// SmallAbilities.cpp
AbilityHandler ProcessNetworkAbility;
AbilityHandler ProcessEncodeCurrentAbility;
AbilityHandler ProcessRaidAbility;

// EncodeAllAbility.cpp and FrontParamAbility.cpp: the older form is made from the newer.
AbilityHandler ProcessEncodeAllV10;
AbilityHandler ProcessEncodeAllV20;
AbilityHandler ProcessFrontParamV10;
AbilityHandler ProcessFrontParamV20;

// DecoderAbility.cpp
AbilityHandler ProcessDecoderAbility;
const char* ResolutionName(uint32_t code);

// VideoPlatformAbility.cpp: the whole platform, or the kind of board that a child of the root names.
AbilityAnswer ProcessVideoPlatformRequest(XmlCursor requestRoot, const ABILITY_PARSE_REQUEST& request);

}  // namespace quorvex
