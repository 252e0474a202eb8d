#pragma once

#include <quorvex/vcs.h>

#include "base/bytes/Bytes.h"

namespace quorvex {

bool ReadVcsWindows(int32_t userId, ZAFO_DVR_MATRIX_LIST& list);
bool ReadVcsInputStatus(int32_t userId, ZAFO_DVR_MATRIX_LIST& list);
bool ReadVcsScreens(int32_t userId, ZAFO_DVR_MATRIX_LIST& list);
bool ReadVcsPlans(int32_t userId, uint32_t selector, ZAFO_DVR_VCS_LIST& list);
bool ReadVcsSignals(int32_t userId, uint32_t selector, ZAFO_DVR_VCS_LIST& list);
bool ReadVcsDevices(int32_t userId, ZAFO_DVR_VCS_DEVICE_LIST& list);

}  // namespace quorvex
