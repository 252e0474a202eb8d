#pragma once

#include <quorvex/config/schedules.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertScheduleDay(OnWire<4> wire, ZAFO_DVR_SCHEDULE_DAY& entry);
void ConvertScheduleSegment(OnWire<8> wire, ZAFO_DVR_SCHEDULE_SEGMENT& entry);

}  // namespace quorvex
