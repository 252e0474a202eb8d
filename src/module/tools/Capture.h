// Pictures that a device takes on request. The caller's records may be unaligned.
#pragma once

#include <quorvex/tools.h>

#include "base/usercontrol/Device.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

Buffer JpegRequest(int32_t channel, const ZAFO_DVR_JPEG_PARAM* param);
bool ManualSnap(const Device& device, Bytes condition, ZAFO_DVR_SNAP_RESULT* target);
bool GetHistoricData(const Device& device, int32_t channel, ZAFO_DVR_SNAP_RESULT* target);

}  // namespace quorvex
