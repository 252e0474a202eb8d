#pragma once

#include <quorvex/snap_ability.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertSnapCameraAbility(OnWire<40> wire, ZAFO_DVR_SNAP_CAMERA_ABILITY& ability);
void ConvertSnapAbility301(OnWire<24> wire, ZAFO_DVR_SNAP_ABILITY301& ability);

}  // namespace quorvex
