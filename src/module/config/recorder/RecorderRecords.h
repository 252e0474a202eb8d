#pragma once

#include <quorvex/config/recorder.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertFCInfo(OnWire<84> wire, ZAFO_DVR_FC_INFO& info);

}  // namespace quorvex
