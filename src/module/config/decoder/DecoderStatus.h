// A decoder's status, and the status commands of devices that only know it as a whole.
#pragma once

#include <quorvex/decoder_status.h>

#include "module/config/road/ConfigRow.h"

namespace quorvex {

bool MatrixGetDeviceStatus(const Device& device, ZAFO_DVR_MATRIX_DEVICE_STATUS* status);
bool MatrixGetDeviceStatusV41(const Device& device, ZAFO_DVR_MATRIX_DEVICE_STATUS_V41* status);

// The routine of the rows 9113 to 9117, and the devices that need it.
bool ServeOldDecoderCfg(const CONFIG_PARAM& call);
bool LacksDecoderStatusCommands(const DeviceFacts& device);

}  // namespace quorvex
