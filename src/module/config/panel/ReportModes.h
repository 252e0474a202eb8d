// A panel's report modes travel as a list behind a 4-byte head, whose first byte is the count.
#pragma once

#include "base/bytes/Bytes.h"

namespace quorvex {

constexpr uint32_t kCommandGetReportMode = 0x111260;
constexpr uint32_t kCommandSetReportMode = 0x111261;

bool GetReportModes(int32_t userId, MutableBytes modes);
bool SetReportModes(int32_t userId, uint32_t count, Bytes modes);

}  // namespace quorvex
