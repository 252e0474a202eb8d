#pragma once

#include "base/usercontrol/Device.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

// An empty input sends the command without a body, whatever record it takes.
bool RemoteControl(const Device& device, uint32_t command, Bytes input);

}  // namespace quorvex
