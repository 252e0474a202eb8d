// The XML abilities with the parse switch on: whether the device's answer stands, whether the device is
// asked again in another form, and when the ability library takes over.
#pragma once

#include "module/ability/query/AbilityCommand.h"

namespace quorvex {

enum class LocalAnswer { AskDevice, Given, Failed };

// Answers, whatever the type, for the devices that are never asked.
LocalAnswer AbilityFromDeviceConfig(const AbilityCall& call);

bool IsXmlAbility(uint32_t type);
bool GetXmlAbility(const AbilityCall& call);

}  // namespace quorvex
