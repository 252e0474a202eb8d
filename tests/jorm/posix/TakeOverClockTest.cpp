// The standby's bound against a clock that moves only when the test moves it: a completion that a blocked
// callback leaves behind is taken once it has waited a whole bound, and within two.
#include <chrono>
#include <thread>
#include <vector>

#include "jorm/Event.h"
#include "jorm/posix/CompletionQueue.h"
#include "support/Recorder.h"
#include "support/Wire.h"

namespace quorvex::test {
namespace {

using os::CompletionQueue;
using Role = CompletionQueue::Role;
using std::chrono::microseconds;

constexpr auto kBound = std::chrono::milliseconds(3);
constexpr auto kStep = microseconds(500);
constexpr auto kPatienceMs = static_cast<uint32_t>(std::chrono::milliseconds(kPatience).count());

class TestClock final : public os::QueueClock {
public:
    TimePoint Now() const override {
        const std::lock_guard lock(m_mutex);
        return m_now;
    }

    bool WaitUntil(std::condition_variable_any& changed, os::QueueLock& lock, TimePoint deadline,
                   const std::function<bool()>& done) override {
        Enrol(changed, *lock.mutex());
        for (;;) {
            if (done()) return true;
            if (!Park(deadline)) return false;
            changed.wait(lock);
        }
    }

    // Wakes every waiter, under its own lock, so that none misses the change.
    void Advance(microseconds step) {
        std::vector<Waiter> waiters;
        {
            const std::lock_guard lock(m_mutex);
            m_now += step;
            ++m_moves;
            waiters = m_waiters;
        }
        for (const Waiter& waiter : waiters) {
            const std::lock_guard lock(*waiter.mutex);
            waiter.changed->notify_all();
        }
    }

    // Until a waiter has seen the last move and waits again, or `instead` holds.
    bool Settle(const std::function<bool()>& instead) {
        std::unique_lock lock(m_mutex);
        return m_parked.wait_for(lock, kPatience, [&] { return m_parkedAt == m_moves || instead(); });
    }

    void Poke() {
        const std::lock_guard lock(m_mutex);
        m_parked.notify_all();
    }

private:
    struct Waiter {
        std::condition_variable_any* changed;
        LightMutex* mutex;
    };

    void Enrol(std::condition_variable_any& changed, LightMutex& mutex) {
        const std::lock_guard lock(m_mutex);
        for (const Waiter& waiter : m_waiters) {
            if (waiter.changed == &changed) return;
        }
        m_waiters.push_back({&changed, &mutex});
    }

    bool Park(TimePoint deadline) {
        const std::lock_guard lock(m_mutex);
        if (m_now >= deadline) return false;
        m_parkedAt = m_moves;
        m_parked.notify_all();
        return true;
    }

    mutable std::mutex m_mutex;
    std::condition_variable m_parked;
    TimePoint m_now = TimePoint() + std::chrono::hours(1);
    uint64_t m_moves = 0;
    uint64_t m_parkedAt = UINT64_MAX;
    std::vector<Waiter> m_waiters;
};

CompletionQueue::Entry Posted(CompletionCallback callback) {
    return {{.kind = os::IoOperation::Kind::Posted, .callback = std::move(callback)}, {}};
}

TEST(TakeOverClock, AnEntryLeftBehindIsTakenAfterOneBoundAndWithinTwo) {
    constexpr size_t kWorkers = 3;
    const auto clock = std::make_shared<TestClock>();
    CompletionQueue queue(clock);
    ASSERT_TRUE(queue.IsUsable());
    std::vector<std::thread> workers;
    for (size_t i = 0; i < kWorkers; ++i) {
        workers.emplace_back([&] {
            for (;;) {
                const CompletionQueue::Entry entry = queue.Pop([](int, uint32_t) {});
                if (entry.operation.kind == os::IoOperation::Kind::Quit) return;
                entry.operation.callback(entry.operation.error, entry.operation.bytes);
            }
        });
    }
    // One in epoll, one standing by, one idle: the idle one takes what comes from outside.
    ASSERT_TRUE(Eventually([&] {
        return queue.WorkersIn(Role::Waiting) == 1 && queue.WorkersIn(Role::StandingBy) == 1 &&
               queue.WorkersIn(Role::Idle) == 1;
    }));

    Event leftBehind;
    Event release;
    std::atomic<bool> taken = false;
    os::QueueClock::TimePoint pushedAt;
    os::QueueClock::TimePoint takenAt;
    // Its worker runs what it pushes next, unless it blocks, as here.
    queue.Push(Posted([&](uint32_t, uint32_t) {
        pushedAt = clock->Now();
        queue.Push(Posted([&](uint32_t, uint32_t) {
            takenAt = clock->Now();
            taken = true;
            clock->Poke();
        }));
        leftBehind.Set();
        release.Wait();
    }));
    ASSERT_TRUE(leftBehind.Wait(kPatienceMs));

    for (auto waited = microseconds(0); !taken && waited <= 2 * kBound; waited += kStep) {
        clock->Advance(kStep);
        ASSERT_TRUE(clock->Settle([&] { return taken.load(); }));
    }
    release.Set();
    ASSERT_TRUE(taken);
    EXPECT_GE(takenAt - pushedAt, kBound);
    EXPECT_LE(takenAt - pushedAt, 2 * kBound);

    for (size_t i = 0; i < kWorkers; ++i)
        queue.Push({{.kind = os::IoOperation::Kind::Quit}, {}});
    for (std::thread& worker : workers)
        worker.join();
}

}  // namespace
}  // namespace quorvex::test
