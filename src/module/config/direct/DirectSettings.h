#pragma once

#include <quorvex/direct_config.h>

#include "base/usercontrol/Device.h"
#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertRtspCfg(OnWire<60> wire, ZAFO_DVR_RTSP_CFG& cfg);

bool GetOldScale(const Device& device, uint32_t* scale);
bool SetOldScale(const Device& device, uint32_t scale);
bool GetScale(const Device& device, ZAFO_DVR_SCALE_CFG& scale);
bool SetScale(const Device& device, const ZAFO_DVR_SCALE_CFG& scale);

}  // namespace quorvex
