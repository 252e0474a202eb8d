#pragma once

#include <quorvex/direct_config.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertRtspCfg(OnWire<60> wire, ZAFO_DVR_RTSP_CFG& cfg);

bool GetOldScale(int32_t userId, uint32_t* scale);
bool SetOldScale(int32_t userId, uint32_t scale);
bool GetScale(int32_t userId, ZAFO_DVR_SCALE_CFG& scale);
bool SetScale(int32_t userId, const ZAFO_DVR_SCALE_CFG& scale);

}  // namespace quorvex
