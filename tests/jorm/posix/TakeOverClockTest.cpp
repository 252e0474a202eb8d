// The standby's bound against a clock that moves only when the test moves it: a completion that a blocked
// callback leaves behind is taken once it has waited a whole bound, and within two; so is the waiting of a
// waiter that runs what it kept for that long.
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "jorm/AsyncIO.h"
#include "jorm/Event.h"
#include "jorm/posix/CompletionQueue.h"
#include "jorm/posix/IoChannel.h"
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
                const CompletionQueue::Entry entry = queue.Pop([](uint64_t, uint32_t) {});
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

// A stream's socket with a continual receive whose receiver blocks at the first block, and a second socket,
// whose readiness only a waiter can find, in the queue's epoll.
struct OutWaiter {
    class BlockingReceiver final : public JORM_AsyncIOReceiver {
    public:
        JORM_AsyncIONextRoom OnReceived(uint32_t error, uint32_t) override {
            if (error != 0) return JORM_AsyncIONextRoom::End();
            wentOutAt = g_clock->Now();
            running.Set();
            release.Wait();
            return JORM_AsyncIONextRoom::End();
        }

        os::QueueClock::TimePoint wentOutAt;
        Event running;
        Event release;
    };

    // The queue's readiness handler is a plain function.
    static inline TestClock* g_clock = nullptr;
    static inline os::IoChannel* g_stream = nullptr;
    static inline int g_streamDescriptor = -1;
    static inline std::atomic<bool> g_otherFound = false;
    static inline os::QueueClock::TimePoint g_otherFoundAt;

    static void HandOn(uint64_t source, uint32_t events) {
        if (source == static_cast<uint64_t>(g_streamDescriptor)) {
            const std::lock_guard lock(g_stream->Lock());
            return g_stream->OnReady(events);
        }
        g_otherFoundAt = g_clock->Now();
        g_otherFound = true;
        g_clock->Poke();
    }

    static void Serve(CompletionQueue& queue) {
        for (;;) {
            os::IoOperation operation;
            std::weak_ptr<os::IoChannel> file;
            os::IoChannel* continual = nullptr;
            queue.PopOperation(HandOn, {operation, file, continual}, [] {});
            if (operation.kind == os::IoOperation::Kind::Quit) return;
        }
    }
};

// Its going out is what tells the standby, a bound later, that it has not come back: a standby that only saw
// it come back would take the waiting at its next look, which here comes 1 ms after the waiter went out.
TEST(TakeOverClock, AWaiterThatRunsWhatItKeptHoldsTheWaitingForABound) {
    constexpr size_t kWorkers = 2;
    const auto clock = std::make_shared<TestClock>();
    const auto queue = std::make_shared<CompletionQueue>(clock);
    ASSERT_TRUE(queue->IsUsable());
    int stream[2];
    int other[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, stream), 0);
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, other), 0);
    LightMutex streamLock;
    const auto channel = std::make_shared<os::IoChannel>(stream[0], true, queue, streamLock);
    OutWaiter::g_clock = clock.get();
    OutWaiter::g_stream = channel.get();
    OutWaiter::g_streamDescriptor = stream[0];
    OutWaiter::g_otherFound = false;
    // The other only for input, so that nothing but its byte makes it ready.
    for (const auto& [watched, events] :
         {std::pair(stream[0], os::kWatchedEvents), std::pair(other[0], 0u + EPOLLIN)}) {
        epoll_event event{.events = events | EPOLLET, .data = {}};
        event.data.fd = watched;
        ASSERT_EQ(epoll_ctl(queue->Epoll(), EPOLL_CTL_ADD, watched, &event), 0);
    }
    std::vector<uint8_t> room(16);
    const auto receiver = std::make_shared<OutWaiter::BlockingReceiver>();
    std::shared_ptr<JORM_AsyncIOReceiver> held = receiver;
    os::IoOperation receive{.kind = os::IoOperation::Kind::Receive, .input = room};
    ASSERT_TRUE(channel->StartContinual(receive, held));
    std::vector<std::thread> workers;
    for (size_t i = 0; i < kWorkers; ++i)
        workers.emplace_back([&] { OutWaiter::Serve(*queue); });

    // The standby has begun its look, which ends a bound later, and sees the waiter go out before that.
    ASSERT_TRUE(Eventually(
        [&] { return queue->WorkersIn(Role::Waiting) == 1 && queue->WorkersIn(Role::StandingBy) == 1; }));
    ASSERT_TRUE(clock->Settle([] { return false; }));
    for (auto waited = microseconds(0); waited < kBound - std::chrono::milliseconds(1); waited += kStep) {
        clock->Advance(kStep);
        ASSERT_TRUE(clock->Settle([] { return false; }));
    }
    ASSERT_EQ(write(stream[1], "x", 1), 1);
    ASSERT_TRUE(receiver->running.Wait(kPatienceMs));
    ASSERT_EQ(write(other[1], "y", 1), 1);

    for (auto waited = microseconds(0); !OutWaiter::g_otherFound && waited <= 2 * kBound; waited += kStep) {
        clock->Advance(kStep);
        ASSERT_TRUE(clock->Settle([] { return OutWaiter::g_otherFound.load(); }));
    }
    receiver->release.Set();
    ASSERT_TRUE(OutWaiter::g_otherFound);
    EXPECT_GE(OutWaiter::g_otherFoundAt - receiver->wentOutAt, kBound);
    EXPECT_LE(OutWaiter::g_otherFoundAt - receiver->wentOutAt, 2 * kBound);

    for (size_t i = 0; i < kWorkers; ++i)
        queue->Push({{.kind = os::IoOperation::Kind::Quit}, {}});
    for (std::thread& worker : workers)
        worker.join();
    channel->Close();
    for (const int descriptor : {stream[0], stream[1], other[0], other[1]})
        close(descriptor);
}

}  // namespace
}  // namespace quorvex::test
