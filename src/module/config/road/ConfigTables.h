#pragma once

#include "module/config/road/ConfigRow.h"

namespace quorvex {

std::span<const ConfigTable* const> AllConfigTables();

// The row for a public command on this device; null, with a parameter error, when there is none.
const ConfigRow* ConfigCommandTableChain(uint32_t command, const DeviceFacts& device);
const RemoteControlRow* FindRemoteControl(uint32_t command, const DeviceFacts& device);

// The start of every call: the device's facts, and then its row.
const ConfigRow* ResolveCall(CONFIG_PARAM& call);

}  // namespace quorvex
