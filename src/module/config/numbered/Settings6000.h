#pragma once

#include <quorvex/config/settings6000.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertCfg6147(OnWire<1296> wire, ZAFO_DVR_CFG6147& cfg);

}  // namespace quorvex
