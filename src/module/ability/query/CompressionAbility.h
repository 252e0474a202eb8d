// The encoding choices of one channel. They have commands of their own, and an answer of variable length.
#pragma once

#include <quorvex/ability.h>

#include "module/ability/query/AbilityCommand.h"

namespace quorvex {

bool IsCompressionAbility(uint32_t type);

// Where built-in tables stand in for a device that has none, the device's error stays the last error.
bool GetCompressionAbility(const AbilityCall& call);

// Asks the device alone, and fills a zeroed record.
bool AskCompressionAbility(const Device& login, uint32_t channel, ZAFO_DVR_COMPRESSION_ABILITY& ability);

}  // namespace quorvex
