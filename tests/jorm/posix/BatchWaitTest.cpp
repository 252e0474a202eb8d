// When a waiter waits for more readiness after a few events: only for sources that none of the last such
// waits brought, and ever more rarely while the waits bring nothing new.
#include <gtest/gtest.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "jorm/posix/BatchWait.h"
#include "jorm/posix/CompletionQueue.h"
#include "support/Recorder.h"

namespace quorvex::test {
namespace {

using os::BatchWait;
using os::CompletionQueue;
using std::chrono::microseconds;
using std::chrono::steady_clock;

std::vector<epoll_event> From(std::initializer_list<int> descriptors) {
    std::vector<epoll_event> events;
    for (const int descriptor : descriptors) {
        epoll_event& event = events.emplace_back(epoll_event{.events = EPOLLIN, .data = {}});
        event.data.fd = descriptor;
    }
    return events;
}

TEST(BatchWaitTest, OnlyAFewEventsAfterAShortBlockAreWorthABatch) {
    if (BatchWait::kTime.count() == 0) GTEST_SKIP() << "built without a batch wait";
    const microseconds shorter = BatchWait::kTime / 2;
    struct Case {
        int count;
        microseconds blocked;
        bool few;
    } const cases[] = {{0, shorter, false}, {-1, shorter, false}, {1, shorter, true},
                       {7, shorter, true},  {8, shorter, false},  {1, BatchWait::kTime, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(BatchWait::Few(c.count, c.blocked), c.few)
            << c.count << " events after " << c.blocked.count();
    }
}

// The look for a new source, which a waiter takes before it reads the clock, agrees with the rule.
TEST(BatchWaitTest, ASourceThatKeepsComingStartsNoBatch) {
    BatchWait rule;
    const std::vector<epoll_event> stream = From({5});
    EXPECT_TRUE(rule.HasNewSource(stream));
    EXPECT_TRUE(rule.Worthwhile(stream));
    // The batch brought another source, so the wait paid.
    rule.Brought(stream, From({6}));
    EXPECT_FALSE(rule.HasNewSource(stream));
    EXPECT_FALSE(rule.Worthwhile(stream));
    // A source seen only in a batch is still new.
    const std::vector<epoll_event> two = From({6, 5});
    EXPECT_TRUE(rule.HasNewSource(two));
    EXPECT_TRUE(rule.Worthwhile(two));
    rule.Brought(two, From({7}));
    EXPECT_FALSE(rule.HasNewSource(From({5, 6})));
    EXPECT_FALSE(rule.Worthwhile(From({5, 6})));
    EXPECT_TRUE(rule.HasNewSource(From({5, 7})));
    EXPECT_TRUE(rule.Worthwhile(From({5, 7})));
}

TEST(BatchWaitTest, WaitsInVainSkipTwiceAsManyEachTime) {
    BatchWait rule;
    int source = 100;
    // The skips after each wait in vain: 1, 3, 7, ...; sources always new, so only the skips refuse.
    for (const int skips : {1, 3, 7, 15}) {
        const std::vector<epoll_event> first = From({source++});
        ASSERT_TRUE(rule.Worthwhile(first));
        rule.Brought(first, From({}));
        for (int i = 0; i < skips; ++i) {
            // The look alone takes no skip.
            EXPECT_TRUE(rule.HasNewSource(From({source})));
            EXPECT_FALSE(rule.Worthwhile(From({source++}))) << "skip " << i << " of " << skips;
        }
    }
    // A wait that pays ends the skipping.
    const std::vector<epoll_event> first = From({source++});
    ASSERT_TRUE(rule.Worthwhile(first));
    rule.Brought(first, From({source++}));
    EXPECT_TRUE(rule.Worthwhile(From({source++})));
}

// Every wait that blocked blocked briefly on it.
class StillClock final : public os::QueueClock {
public:
    TimePoint Now() const override { return TimePoint() + std::chrono::hours(1); }

    bool WaitUntil(std::condition_variable_any& changed, os::QueueLock& lock, TimePoint,
                   const std::function<bool()>& done) override {
        while (!done())
            changed.wait(lock);
        return true;
    }
};

std::atomic<steady_clock::rep> g_readyAt = 0;

void NoteReady(uint64_t, uint32_t) {
    if (g_readyAt == 0) g_readyAt = steady_clock::now().time_since_epoch().count();
}

// Asleep inside epoll_wait: only a wait that blocks sleeps there.
bool BlocksInEpoll(pid_t task) {
    const std::string folder = "/proc/self/task/" + std::to_string(task);
    std::ifstream call(folder + "/syscall");
    long number = -1;
    call >> number;
    std::ifstream stat(folder + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t name = line.rfind(')');
    return number == SYS_epoll_wait && name != std::string::npos && line.substr(name + 2, 1) == "S";
}

// The waiter reads the clock at its wake only where a batch wait could follow, and a source new to it after a
// wait that blocked briefly is such a case: the readiness is handed on only after the batch wait.
TEST(BatchWaitTest, TheQueuesWaiterStillWaitsForABatchAfterANewSource) {
    if (BatchWait::kTime.count() == 0) GTEST_SKIP() << "built without a batch wait";
    CompletionQueue queue(std::make_shared<StillClock>());
    ASSERT_TRUE(queue.IsUsable());
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair), 0);
    epoll_event event{.events = EPOLLIN | EPOLLET, .data = {}};
    event.data.fd = pair[0];
    ASSERT_EQ(epoll_ctl(queue.Epoll(), EPOLL_CTL_ADD, pair[0], &event), 0);
    g_readyAt = 0;
    std::atomic<pid_t> task = 0;
    std::thread worker([&] {
        task = gettid();
        while (queue.Pop(NoteReady).operation.kind != os::IoOperation::Kind::Quit) {
        }
    });

    ASSERT_TRUE(Eventually([&] { return task != 0 && BlocksInEpoll(task); }));
    const steady_clock::time_point writtenAt = steady_clock::now();
    ASSERT_EQ(write(pair[1], "x", 1), 1);
    ASSERT_TRUE(Eventually([] { return g_readyAt != 0; }));
    EXPECT_GE(steady_clock::time_point(steady_clock::duration(g_readyAt.load())) - writtenAt,
              BatchWait::kTime);

    queue.Push({{.kind = os::IoOperation::Kind::Quit}, {}});
    worker.join();
    close(pair[0]);
    close(pair[1]);
}

}  // namespace
}  // namespace quorvex::test
