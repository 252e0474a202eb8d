// Threads that finish a stop for a caller that may not wait for it, such as a callback.
#pragma once

#include "jorm/Thread.h"

namespace quorvex {

// The job is destroyed without running when no thread can be had, or when the clean-up comes first.
void CloseLater(Job job);

// For the last clean-up; until OpenClosers, at the next start-up, jobs are dropped.
void JoinClosers();
void OpenClosers();

}  // namespace quorvex
