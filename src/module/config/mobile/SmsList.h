#pragma once

#include <quorvex/mobile.h>

namespace quorvex {

// The records are the caller's, and may be unaligned.
bool GetSmsList(int32_t userId, const ZAFO_DVR_TIME_COMPACT* start, const ZAFO_DVR_TIME_COMPACT* stop,
                ZAFO_DVR_SMS_LIST* list);

}  // namespace quorvex
