#pragma once

#include <quorvex/mobile.h>

#include "base/usercontrol/Device.h"

namespace quorvex {

// The records are the caller's, and may be unaligned.

// Whether the list names a buffer for its items.
bool HasItemBuffer(const ZAFO_DVR_SMS_LIST* list);

bool GetSmsList(const Device& device, const ZAFO_DVR_TIME_COMPACT* start, const ZAFO_DVR_TIME_COMPACT* stop,
                ZAFO_DVR_SMS_LIST* list);

}  // namespace quorvex
