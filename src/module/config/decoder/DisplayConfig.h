// An output's display settings, in each generation.
#pragma once

#include <quorvex/decoder_display.h>

#include "base/usercontrol/Device.h"

namespace quorvex {

bool GetDisplayCfg(const Device& device, int32_t channel, ZAFO_DVR_MATRIX_DISPLAY_CFG* display);
bool SetDisplayCfg(const Device& device, int32_t channel, const ZAFO_DVR_MATRIX_DISPLAY_CFG* display);
bool GetDisplayCfgV40(const Device& device, int32_t channel, ZAFO_DVR_MATRIX_DISPLAY_CFG_V40* display);
bool SetDisplayCfgV40(const Device& device, int32_t channel, const ZAFO_DVR_MATRIX_DISPLAY_CFG_V40* display);
bool GetDisplayCfgV41(const Device& device, int32_t channel, ZAFO_DVR_MATRIX_DISPLAY_CFG_V41* display);
bool SetDisplayCfgV41(const Device& device, int32_t channel, const ZAFO_DVR_MATRIX_DISPLAY_CFG_V41* display);

}  // namespace quorvex
