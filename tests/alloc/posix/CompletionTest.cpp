// A completion for which the queue finds no memory is queued at another try. Were it lost, a stream whose
// receive it was would wait for ever, neither delivering nor ending.
#include <sys/socket.h>
#include <unistd.h>

#include <array>

#include "FailingAllocator.h"
#include "jorm/AsyncIO.h"
#include "jorm/Event.h"
#include "jorm/Socket.h"
#include "support/Recorder.h"

namespace quorvex::test {
namespace {

// The waiter runs the first completion of its readiness itself, without the queue, so the test holds the
// worker in a callback while two sockets become ready: the second completion of that batch goes to the queue,
// which takes memory for it only now and then, so rounds go on until it does.
TEST(FailedCompletion, AReceiveWhoseCompletionFindsNoMemoryCompletesAtAnotherTry) {
    constexpr int kMostRounds = 600;
    constexpr int kPairs = 3;
    constexpr uint32_t kPatienceMs = 10000;
    std::array<std::array<int, 2>, kPairs> ends{};
    const JORM_HANDLE queue = JORM_AsyncIO_CreateQueueEx(1);
    for (auto& pair : ends) {
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair.data()), 0);
        ASSERT_TRUE(JORM_AsyncIO_BindIOHandleToQueue(pair[0], queue));
    }
    Recorder<uint32_t> received;
    std::array<std::array<uint8_t, 8>, kPairs> buffers{};
    const auto receive = [&](int pair, Event* holding, const Event* release) {
        return JORM_AsyncIO_Recv(ends[pair][0], buffers[pair],
                                 [&, holding, release](uint32_t error, uint32_t bytes) {
                                     const allocation::Exempt exempt;
                                     if (holding) holding->Set();
                                     if (release) release->Wait(kPatienceMs);
                                     received.Add(error == 0 ? bytes : 0);
                                 });
    };
    bool failed = false;
    for (int round = 0; round < kMostRounds && !failed; ++round) {
        Event holding;
        Event release;
        ASSERT_TRUE(receive(0, &holding, &release) && receive(1, nullptr, nullptr) &&
                    receive(2, nullptr, nullptr));
        ASSERT_EQ(write(ends[0][1], "abc", 3), 3);
        ASSERT_TRUE(holding.Wait(kPatienceMs));
        // The worker's first allocation, if any, is the place of the second completion in the queue.
        allocation::Arm(allocation::Counted::OnLibraryThreads, 1);
        ASSERT_EQ(write(ends[1][1], "abc", 3), 3);
        ASSERT_EQ(write(ends[2][1], "abc", 3), 3);
        release.Set();
        for (int i = 0; i < kPairs; ++i) {
            ASSERT_EQ(received.Next(), 3u);
        }
        failed = allocation::Disarm();
    }
    EXPECT_TRUE(failed) << "no completion took memory";

    for (const auto& pair : ends) {
        JORM_CloseSocket(pair[0]);
        close(pair[1]);
    }
    JORM_AsyncIO_DestroyQueue(queue);
}

}  // namespace
}  // namespace quorvex::test
