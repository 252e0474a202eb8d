#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "jorm/LightMutex.h"

namespace quorvex::test {
namespace {

// Holders that yield inside make the others sleep on the lock, so its release has to wake them.
TEST(LightMutex, LetsOneHolderInAtATimeAndWakesThoseThatWait) {
    constexpr int kThreads = 8;
    constexpr int kRounds = 20000;
    constexpr int kYieldEvery = 64;
    LightMutex mutex;
    int count = 0;
    std::atomic<int> inside = 0;
    std::atomic<int> mostInside = 0;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < kRounds; ++i) {
                const std::lock_guard lock(mutex);
                const int now = ++inside;
                if (now > mostInside) mostInside = now;
                ++count;
                if (i % kYieldEvery == 0) std::this_thread::yield();
                --inside;
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(count, kThreads * kRounds);
    EXPECT_EQ(mostInside, 1);
}

TEST(LightMutex, TryLockTakesOnlyAFreeLock) {
    LightMutex mutex;
    ASSERT_TRUE(mutex.try_lock());
    // Not re-entrant: its own holder is refused too.
    EXPECT_FALSE(mutex.try_lock());
    EXPECT_FALSE(std::async(std::launch::async, [&] { return mutex.try_lock(); }).get());

    bool released = false;
    auto waiter = std::async(std::launch::async, [&] {
        const std::lock_guard lock(mutex);
        return released;
    });
    released = true;
    mutex.unlock();
    // It got the lock only once it was let go, and saw what was written under it.
    EXPECT_TRUE(waiter.get());
    EXPECT_TRUE(mutex.try_lock());
    mutex.unlock();
}

}  // namespace
}  // namespace quorvex::test
