// A sleep on a word with a deadline, which the portable sleepers lack: the completion queue's standby looks
// once a bound, and a condition variable's timed wait costs several times the system call.
#pragma once

#include <time.h>

#include <atomic>
#include <cstdint>

namespace quorvex::os {

// Sleeps while the word holds `value`, until woken by WakeOnWord or until CLOCK_MONOTONIC reaches `deadline`
// (no limit where it is null); it may also return for no reason. False once the deadline has passed.
bool SleepOnWord(const std::atomic<uint32_t>& word, uint32_t value, const timespec* deadline);
// Wakes one thread that sleeps on the word in SleepOnWord. The word changes before it.
void WakeOnWord(std::atomic<uint32_t>& word);

}  // namespace quorvex::os
