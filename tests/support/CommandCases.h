// Tables of exports that each send one command, checked against the simulated device.
#pragma once

#include <quorvex/types.h>

#include <functional>
#include <span>

#include "sim/device/Device.h"
#include "support/Wire.h"

namespace quorvex::test {

struct CommandCase {
    uint32_t command;
    Wire body;
    std::function<ZAFO_BOOL(int32_t user)> call;
};

// Each call must send its command alone, with the body of its case, and fail when the device refuses it.
void ExpectCommandCases(sim::Device& device, int32_t user, std::span<const CommandCase> cases);

}  // namespace quorvex::test
