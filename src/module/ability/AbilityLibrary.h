// The ability library: answers one request with XML, from the device's answer and a local template.
#pragma once

#include "module/ability/AbilityRequest.h"

namespace quorvex {

// Loads the device list from beside the library. Without one, no device has a template.
bool AbilityInit();
void AbilityFini();

// May be called from any number of threads at once.
AbilityAnswer AbilityGetAbility(const AbilityDevice& device, const ABILITY_PARSE_REQUEST& request);

// Whether a request by root element names one of the abilities that only a template can supply.
bool AsksForTemplateSection(const CXmlWrapper& input);

}  // namespace quorvex
