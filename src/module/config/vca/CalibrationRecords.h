#pragma once

#include <quorvex/config/vca.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertCalibration(OnWire<16> wire, ZAFO_VCA_CALIBRATION_SAMPLE& sample);
void ConvertVcaCalibrationCfg(OnWire<260> wire, ZAFO_VCA_CALIBRATION_CFG& cfg);

}  // namespace quorvex
