#pragma once

#include <quorvex/vcs.h>

#include "base/usercontrol/Device.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

bool ReadVcsWindows(const Device& device, ZAFO_DVR_MATRIX_LIST& list);
bool ReadVcsInputStatus(const Device& device, ZAFO_DVR_MATRIX_LIST& list);
bool ReadVcsScreens(const Device& device, ZAFO_DVR_MATRIX_LIST& list);
bool ReadVcsPlans(const Device& device, uint32_t selector, ZAFO_DVR_VCS_LIST& list);
bool ReadVcsSignals(const Device& device, uint32_t selector, ZAFO_DVR_VCS_LIST& list);
bool ReadVcsDevices(const Device& device, ZAFO_DVR_VCS_DEVICE_LIST& list);

}  // namespace quorvex
