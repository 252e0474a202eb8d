// What the runtime must know about a socket or file, and Windows does not tell.
#pragma once

#include <memory>

#include "jorm/Socket.h"
#include "jorm/win32/Win32.h"

namespace quorvex::os {

class IoPort;

struct HandleState {
    // Beneath, every socket is non-blocking: Winsock has no flag that keeps a single call from waiting.
    bool nonBlocking = false;
    bool receiveShutDown = false;
    bool sendShutDown = false;
    std::weak_ptr<IoPort> port;
    // An open socket outlives the last JORM_Fini, as it does on other systems.
    std::shared_ptr<WinsockUse> winsock;
};

// The state of an unknown handle is the default one.
HandleState StateOf(intptr_t handle);

void RememberSocket(JORM_SOCKET socket, std::shared_ptr<WinsockUse> winsock);
void RememberNonBlocking(JORM_SOCKET socket, bool nonBlocking);
void RememberShutDown(JORM_SOCKET socket, ShutDownSide side);
void RememberPort(intptr_t handle, std::weak_ptr<IoPort> port);

// Called before the handle is closed, since its number is reused at once. Returns what was known.
HandleState Forget(intptr_t handle);

}  // namespace quorvex::os
