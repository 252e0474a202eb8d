// Checks of the dates that callers pass in. They set no error.
#pragma once

#include <quorvex/types.h>

namespace quorvex {

// Any year passes, and 24:00:00 stands for the end of the day.
bool CheckDeviceTime(const ZAFO_DVR_TIME_WORDS& time);

// Both are valid, and the start is not after the end.
bool CheckTimePair(const ZAFO_DVR_TIME_WORDS& start, const ZAFO_DVR_TIME_WORDS& end);

}  // namespace quorvex
