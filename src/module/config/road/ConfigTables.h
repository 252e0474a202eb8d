#pragma once

#include "module/config/road/ConfigRow.h"

namespace quorvex {

std::span<const ConfigTable* const> AllConfigTables();

// The row for a public command on this device; null, with a parameter error, when there is none.
const ConfigRow* ConfigCommandTableChain(uint32_t command, const DeviceFacts& device);
const RemoteControlRow* FindRemoteControl(uint32_t command, const DeviceFacts& device);

// The start of every call: the row for the call's device.
const ConfigRow* ResolveCall(const CONFIG_PARAM& call);

}  // namespace quorvex
