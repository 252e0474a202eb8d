// The alarms of the program's device, for an armed link and for one that the device opens itself.
#pragma once

#include "sim/device/Connection.h"

namespace quorvex::sim {

// An alarm every second, from each input in turn, until the link ends.
void RaiseAlarms(Connection& link);

}  // namespace quorvex::sim
