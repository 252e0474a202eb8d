// The one way in which the runtime starts a thread.
#pragma once

#include "jorm/Thread.h"

namespace quorvex {

// Returns the platform's handle, or null. The identity is what Thread::IsCurrent compares.
JORM_HANDLE StartLibraryThread(Job body, size_t stackSize, uint64_t* identity = nullptr);

}  // namespace quorvex
