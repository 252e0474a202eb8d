// Each record is filled from whichever form the device knows.
#pragma once

#include <quorvex/work_state.h>

namespace quorvex {

bool GetWorkState(int32_t userId, ZAFO_DVR_WORKSTATE* state);
bool GetWorkState(int32_t userId, ZAFO_DVR_WORKSTATE_V30* state);
bool GetWorkState(int32_t userId, ZAFO_VCA_DEV_WORKSTATUS* state);

}  // namespace quorvex
