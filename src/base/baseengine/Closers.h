// Threads that finish a stop for a caller that may not wait for it, such as a callback.
#pragma once

#include <functional>

#include "jorm/Thread.h"

namespace quorvex {

// The job is destroyed without running when no thread can be had, or when the clean-up comes first.
void CloseLater(Job job);

// Runs a wait for threads of the library (joins, a pool's stop) that is false when it would close a ring
// (jorm/WaitChain.h); a closer then runs it again until it holds. The wait, and what it captures, lives until
// then, so the threads may use what it captures until they end. The last clean-up runs what is still pending.
void JoinOrCloseLater(std::function<bool()> join);
// The same, for a caller that must not wait at all.
void JoinLater(std::function<bool()> join);
// Takes the thread over; `afterwards` runs once it has been joined.
void JoinOrCloseLater(Thread& thread, Job afterwards = {});

// For the last clean-up: waits for the pending joins; until OpenClosers, at the next start-up, jobs are
// dropped.
void JoinClosers();
void OpenClosers();

}  // namespace quorvex
