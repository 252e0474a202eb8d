// The requests, behind a push header, with which a device opens a link to a listening server.
#pragma once

#include "base/protocol/MonitorServer.h"

namespace quorvex {

// Runs on the server's pool. A handler moves the socket out to keep the connection; a command without one
// gets no reply, and its connection is closed.
void DispatchListenQuest(ListenMessage& request);

}  // namespace quorvex
