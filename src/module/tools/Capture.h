// Pictures that a device takes on request. The caller's records may be unaligned.
#pragma once

#include <quorvex/tools.h>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

Buffer JpegRequest(int32_t channel, const ZAFO_DVR_JPEG_PARAM* param);
bool ManualSnap(int32_t userId, Bytes condition, ZAFO_DVR_SNAP_RESULT* target);
bool GetHistoricData(int32_t userId, int32_t channel, ZAFO_DVR_SNAP_RESULT* target);

}  // namespace quorvex
