// The program's device as one that reports an alarm to a listening server by itself.
#pragma once

#include "sim/device/Device.h"

namespace quorvex::sim {

// Connects to the listening server on that loopback port, sends it one alarm of input 1 and waits for the
// server to close the connection. False when the server could not be reached.
bool UploadAlarm(Device& device, uint16_t serverPort);

}  // namespace quorvex::sim
