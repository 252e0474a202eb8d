#pragma once

#include <quorvex/config/continuous_shoot.h>

#include "base/wire/WireMap.h"

namespace quorvex {

inline void ConvertContinuousShoot(OnWire<40> wire, ZAFO_DVR_CONTINUOUS_SHOOT& shoot) {
    wire.SizeWord(shoot);
    wire.At(4, shoot.byField4);
    wire.At(5, shoot.byField5);
    wire.At(6, shoot.wField6);
}

}  // namespace quorvex
