// What the completion-port links share. It exists between the library's start-up and its last clean-up.
#pragma once

#include "jorm/Thread.h"

namespace quorvex {

// Null when there is none.
JORM_HANDLE GetAsyncIOQueue();

// Runs a job on one of the queue's workers after a delay. A clean-up drops it.
bool PostAfter(uint32_t delayMs, Job job);
// Starts the thread of those jobs now, for one that may have to be posted when no thread can be started.
bool PrepareTimer();

}  // namespace quorvex
