// The abilities that a device answers with one record of fixed layout.
#pragma once

#include "module/ability/query/AbilityCommand.h"

namespace quorvex {

bool IsBinaryAbility(uint32_t type);

// The type must be one of these.
bool GetBinaryAbility(const AbilityCall& call);

}  // namespace quorvex
