// The oldest systems served have no wait on an address, and the C++ library's stand-in for one can miss a
// wake, so a sleeper waits on a condition of a bucket chosen by the word's address. A bucket is shared, so a
// wake reaches all its sleepers, and each looks again at its own word.
#include <array>
#include <condition_variable>
#include <cstdint>
#include <mutex>

#include "jorm/LightMutex.h"

namespace quorvex::os {

namespace {

constexpr size_t kBuckets = 64;
// Words sit at least four bytes apart; nearby ones spread over the buckets.
constexpr unsigned kAddressShift = 2;

struct Bucket {
    std::mutex mutex;
    std::condition_variable woken;
};

Bucket& BucketOf(const std::atomic<uint32_t>& word) {
    // Never destroyed: a lock may still be let go while the process exits.
    static auto& buckets = *new std::array<Bucket, kBuckets>;
    return buckets[(reinterpret_cast<uintptr_t>(&word) >> kAddressShift) % kBuckets];
}

}  // namespace

void SleepWhile(const std::atomic<uint32_t>& word, uint32_t value) {
    Bucket& bucket = BucketOf(word);
    std::unique_lock lock(bucket.mutex);
    // The waker changes the word before it takes the bucket's mutex, so a change comes either before this
    // look or after the wait has let the mutex go.
    if (word.load(std::memory_order_relaxed) == value) bucket.woken.wait(lock);
}

void WakeOne(std::atomic<uint32_t>& word) {
    Bucket& bucket = BucketOf(word);
    const std::lock_guard lock(bucket.mutex);
    bucket.woken.notify_all();
}

}  // namespace quorvex::os
