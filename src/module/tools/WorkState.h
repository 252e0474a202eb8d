// Each record is filled from whichever form the device knows.
#pragma once

#include <quorvex/work_state.h>

#include "base/usercontrol/Device.h"

namespace quorvex {

bool GetWorkState(const Device& device, ZAFO_DVR_WORKSTATE* state);
bool GetWorkState(const Device& device, ZAFO_DVR_WORKSTATE_V30* state);
bool GetWorkState(const Device& device, ZAFO_VCA_DEV_WORKSTATUS* state);

}  // namespace quorvex
