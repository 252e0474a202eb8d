// A panel's report modes travel as a list behind a 4-byte head, whose first byte is the count.
#pragma once

#include <optional>

#include "base/usercontrol/Device.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

constexpr uint32_t kCommandGetReportMode = 0x111260;
constexpr uint32_t kCommandSetReportMode = 0x111261;

bool GetReportModes(const Device& device, MutableBytes modes);
// The set's request, built before the user is looked at.
std::optional<Buffer> ReportModesBody(uint32_t count, Bytes modes);
bool SetReportModes(const Device& device, Bytes body);

}  // namespace quorvex
