#pragma once

#include <quorvex/config/diagnosis.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertMonitorPlanVQDCfg(OnWire<292> wire, ZAFO_DVR_PLAN_VQD_CFG& plan);

}  // namespace quorvex
