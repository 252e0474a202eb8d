// The one way in which the runtime starts a thread.
#pragma once

#include "jorm/Thread.h"
#include "jorm/WaitChain.h"

namespace quorvex {

// Returns the platform's handle, or null. The identity is what Thread::IsCurrent compares; the node is where
// joins of the thread register (a new one when null).
JORM_HANDLE StartLibraryThread(Job body, size_t stackSize, uint64_t* identity = nullptr,
                               std::shared_ptr<WaitNode> node = nullptr);

}  // namespace quorvex
