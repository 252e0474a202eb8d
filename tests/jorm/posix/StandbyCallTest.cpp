// The standby's sleep on a word of its own: a look ends at its deadline and not before, and a call made under
// the queue's lock reaches a sleeper whichever side of its sleep it comes.
#include <gtest/gtest.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <thread>

#include "jorm/LightMutex.h"
#include "jorm/posix/Sleepers.h"
#include "jorm/posix/StandbyCall.h"
#include "support/Wire.h"

namespace quorvex::test {
namespace {

using os::QueueClock;
using os::QueueLock;
using os::StandbyCall;

constexpr auto kLook = std::chrono::milliseconds(3);

TEST(StandbyCall, ALookEndsAtItsDeadlineAndNotBefore) {
    LightMutex mutex;
    StandbyCall call(nullptr);
    QueueLock lock(mutex);
    for (const auto ahead : {-kLook, kLook, 2 * kLook}) {
        const QueueClock::TimePoint deadline = os::SteadyNow() + ahead;
        call.WaitUntil(lock, deadline, [] { return false; });
        EXPECT_GE(os::SteadyNow(), deadline);
        EXPECT_TRUE(lock.owns_lock());
    }
}

TEST(StandbyCall, TheWordsSleepTellsATimeOutAndKeepsTheCallersError) {
    std::atomic<uint32_t> word = 7;
    const timespec past = os::SteadyDeadline(os::SteadyNow() - kLook);
    errno = EAGAIN;
    EXPECT_FALSE(os::SleepOnWord(word, 7, &past));
    EXPECT_EQ(errno, EAGAIN);
    // A word that no longer holds the value it was read with returns at once, in time.
    const timespec later = os::SteadyDeadline(os::SteadyNow() + std::chrono::hours(1));
    EXPECT_TRUE(os::SleepOnWord(word, 8, &later));
    EXPECT_TRUE(os::SleepOnWord(word, 8, nullptr));
}

// One sleeper, as the queue has one standby, and a caller that calls it under the lock and waits for its
// answer: the calls come before the sleeper's look, between its look and its sleep, and while it sleeps. A
// lost call leaves the sleeper asleep until its deadline, which lies beyond the caller's patience, or for
// ever.
TEST(StandbyCall, NoCallUnderTheLockIsLost) {
    constexpr int kRounds = 20000;
    LightMutex mutex;
    StandbyCall call(nullptr);
    std::condition_variable_any answered;
    bool called = false;
    bool lost = false;
    int answers = 0;
    std::thread sleeper([&] {
        QueueLock lock(mutex);
        const auto isCalled = [&] { return called || lost; };
        for (int round = 0; round < kRounds && !lost; ++round) {
            // The look's wait and the doze's, in turn.
            if (round % 2 == 0) {
                call.WaitUntil(lock, os::SteadyNow() + 2 * kPatience, isCalled);
            } else {
                call.Wait(lock, isCalled);
            }
            called = false;
            ++answers;
            answered.notify_one();
        }
    });
    {
        QueueLock lock(mutex);
        for (int round = 0; round < kRounds && !lost; ++round) {
            called = true;
            call.Call();
            lost = !answered.wait_for(lock, kPatience, [&] { return answers > round; });
        }
        // Lets a sleeper that missed its call go.
        call.Call();
    }
    sleeper.join();
    EXPECT_FALSE(lost);
    EXPECT_EQ(answers, kRounds);
}

}  // namespace
}  // namespace quorvex::test
