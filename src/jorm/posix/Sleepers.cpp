// The system sleeps a thread on the word itself.
#include "jorm/posix/Sleepers.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>

#include "jorm/LightMutex.h"

namespace quorvex::os {

static_assert(sizeof(std::atomic<uint32_t>) == sizeof(uint32_t) && std::atomic<uint32_t>::is_always_lock_free,
              "the system sleeps on the word's own four bytes");

void SleepWhile(const std::atomic<uint32_t>& word, uint32_t value) {
    word.wait(value, std::memory_order_relaxed);
}

void WakeOne(std::atomic<uint32_t>& word) {
    word.notify_one();
}

// The bitset form takes its deadline as a time of CLOCK_MONOTONIC, where the plain wait takes a length.
bool SleepOnWord(const std::atomic<uint32_t>& word, uint32_t value, const timespec* deadline) {
    // A look that times out fails the call; the sleeper's caller keeps the error it had.
    const int saved = errno;
    const bool timedOut = syscall(SYS_futex, &word, FUTEX_WAIT_BITSET_PRIVATE, value, deadline, nullptr,
                                  FUTEX_BITSET_MATCH_ANY) != 0 &&
                          errno == ETIMEDOUT;
    errno = saved;
    return !timedOut;
}

void WakeOnWord(std::atomic<uint32_t>& word) {
    syscall(SYS_futex, &word, FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0);
}

}  // namespace quorvex::os
