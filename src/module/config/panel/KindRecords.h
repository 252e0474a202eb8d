// The panel settings whose layout follows their kind byte.
#pragma once

#include <quorvex/config/panel.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertCfg2050(OnWire<552> wire, ZAFO_DVR_CFG2050& record);
void ConvertCfg2051(OnWire<140> wire, ZAFO_DVR_CFG2051& record);

}  // namespace quorvex
