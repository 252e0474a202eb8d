// The panel records that remote configuration also lists.
#pragma once

#include <quorvex/config/panel_lists.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertCfg1182(OnWire<280> wire, ZAFO_DVR_CFG1182& record);
void ConvertCfg1184(OnWire<164> wire, ZAFO_DVR_CFG1184& record);
void ConvertInputInfoToNet(OnWire<80> wire, ZAFO_DVR_INPUT_INFO& input);

}  // namespace quorvex
