// A completion for which the queue finds no memory is queued at another try. Were it lost, a stream whose
// receive it was would wait for ever, neither delivering nor ending.
#include <sys/socket.h>
#include <unistd.h>

#include <array>

#include "FailingAllocator.h"
#include "jorm/AsyncIO.h"
#include "jorm/Socket.h"
#include "support/Recorder.h"

namespace quorvex::test {
namespace {

// The queue takes memory for its completions only now and then, so receives go on until one does.
TEST(FailedCompletion, AReceiveWhoseCompletionFindsNoMemoryCompletesAtAnotherTry) {
    constexpr int kMostRounds = 600;
    int ends[2];
    ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, ends), 0);
    const JORM_HANDLE queue = JORM_AsyncIO_CreateQueueEx(1);
    ASSERT_TRUE(JORM_AsyncIO_BindIOHandleToQueue(ends[0], queue));
    Recorder<uint32_t> received;
    std::array<uint8_t, 8> buffer{};
    bool failed = false;
    for (int round = 0; round < kMostRounds && !failed; ++round) {
        ASSERT_TRUE(JORM_AsyncIO_Recv(ends[0], buffer, [&](uint32_t error, uint32_t bytes) {
            const allocation::Exempt exempt;
            received.Add(error == 0 ? bytes : 0);
        }));
        // The worker's first allocation, if any, is the place of the completion in the queue.
        allocation::Arm(allocation::Counted::OnLibraryThreads, 1);
        ASSERT_EQ(write(ends[1], "abc", 3), 3);
        ASSERT_EQ(received.Next(), 3u);
        failed = allocation::Disarm();
    }
    EXPECT_TRUE(failed) << "no completion took memory";

    JORM_CloseSocket(ends[0]);
    close(ends[1]);
    JORM_AsyncIO_DestroyQueue(queue);
}

}  // namespace
}  // namespace quorvex::test
