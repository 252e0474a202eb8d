// An output's display settings, in each generation.
#pragma once

#include <quorvex/decoder_display.h>

namespace quorvex {

bool GetDisplayCfg(int32_t userId, int32_t channel, ZAFO_DVR_MATRIX_DISPLAY_CFG* display);
bool SetDisplayCfg(int32_t userId, int32_t channel, const ZAFO_DVR_MATRIX_DISPLAY_CFG* display);
bool GetDisplayCfgV40(int32_t userId, int32_t channel, ZAFO_DVR_MATRIX_DISPLAY_CFG_V40* display);
bool SetDisplayCfgV40(int32_t userId, int32_t channel, const ZAFO_DVR_MATRIX_DISPLAY_CFG_V40* display);
bool GetDisplayCfgV41(int32_t userId, int32_t channel, ZAFO_DVR_MATRIX_DISPLAY_CFG_V41* display);
bool SetDisplayCfgV41(int32_t userId, int32_t channel, const ZAFO_DVR_MATRIX_DISPLAY_CFG_V41* display);

}  // namespace quorvex
