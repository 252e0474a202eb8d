// What the queue's waiter keeps for itself while it hands on its readiness: only its own thread's
// completions, never another thread's, which the queue's other workers see at once.
#include <gtest/gtest.h>
#include <sys/epoll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "jorm/posix/CompletionQueue.h"
#include "support/Recorder.h"

namespace quorvex::test {
namespace {

using os::CompletionQueue;
using os::IoOperation;

constexpr uint32_t kFromAnotherThread = 7;

os::CompletionQueue* g_queue = nullptr;
std::atomic<bool> g_otherRan = false;
enum class Verdict { Pending, RanWhileHandingOn, RanOnlyAfter };
std::atomic<Verdict> g_verdict = Verdict::Pending;

// The waiter's handler: another thread completes an operation, which the other worker has to run while this
// one still hands on. Kept by mistake for this waiter, it would run only after the handler.
void CompleteOnAnotherThread(uint64_t, uint32_t) {
    std::thread other([] {
        IoOperation operation{.kind = IoOperation::Kind::Posted};
        operation.bytes = kFromAnotherThread;
        g_queue->Complete(operation);
    });
    other.join();
    g_verdict =
        Eventually([] { return g_otherRan.load(); }) ? Verdict::RanWhileHandingOn : Verdict::RanOnlyAfter;
}

TEST(KeptCompletion, AnotherThreadsCompletionIsNeverTheWaitersToKeep) {
    CompletionQueue queue;
    ASSERT_TRUE(queue.IsUsable());
    g_queue = &queue;
    int pair[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0, pair), 0);
    epoll_event event{.events = EPOLLIN | EPOLLET, .data = {}};
    event.data.fd = pair[0];
    ASSERT_EQ(epoll_ctl(queue.Epoll(), EPOLL_CTL_ADD, pair[0], &event), 0);
    const auto work = [&] {
        for (;;) {
            const IoOperation operation = queue.Pop(CompleteOnAnotherThread).operation;
            if (operation.kind == IoOperation::Kind::Quit) return;
            if (operation.bytes == kFromAnotherThread) g_otherRan = true;
        }
    };
    std::thread first(work);
    std::thread second(work);
    // One waits in epoll and the other stands by, so the standby is there to take what another thread queues.
    ASSERT_TRUE(Eventually([&] {
        return queue.WorkersIn(CompletionQueue::Role::Waiting) == 1 &&
               queue.WorkersIn(CompletionQueue::Role::StandingBy) == 1;
    }));

    ASSERT_EQ(write(pair[1], "x", 1), 1);
    ASSERT_TRUE(Eventually([] { return g_verdict != Verdict::Pending; }));
    EXPECT_EQ(g_verdict, Verdict::RanWhileHandingOn);

    for (int i = 0; i < 2; ++i) {
        queue.Push({{.kind = IoOperation::Kind::Quit}, {}});
    }
    first.join();
    second.join();
    close(pair[0]);
    close(pair[1]);
    g_queue = nullptr;
}

}  // namespace
}  // namespace quorvex::test
