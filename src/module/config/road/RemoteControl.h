#pragma once

#include "base/bytes/Bytes.h"

namespace quorvex {

// An empty input sends the command without a body, whatever record it takes.
bool RemoteControl(int32_t userId, uint32_t command, Bytes input);

}  // namespace quorvex
