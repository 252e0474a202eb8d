#pragma once

#include "module/cms/PushFrame.h"

namespace quorvex {

// Turns a device's registration into a login, if the application accepts it.
void ProcessDeviceLogonQuest(Quest& quest);

}  // namespace quorvex
