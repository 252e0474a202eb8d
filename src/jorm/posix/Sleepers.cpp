// The system sleeps a thread on the word itself.
#include "jorm/LightMutex.h"

namespace quorvex::os {

void SleepWhile(const std::atomic<uint32_t>& word, uint32_t value) {
    word.wait(value, std::memory_order_relaxed);
}

void WakeOne(std::atomic<uint32_t>& word) {
    word.notify_one();
}

}  // namespace quorvex::os
