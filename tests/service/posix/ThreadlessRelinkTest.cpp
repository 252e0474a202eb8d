// Sessions that lose their device at a moment when the process can start no more threads.
#include "jorm/ThreadSqueeze.h"
#include "service/RelinkKinds.h"

namespace quorvex::test {
namespace {

constexpr size_t kSessions = 16;
constexpr uint32_t kThreadsLeft = 2;
constexpr uint32_t kIntervalMs = 10;

class ThreadlessRelink : public ServiceTest, public testing::WithParamInterface<RelinkKind> {};

// A session whose reconnect thread can't start says that it reconnects, as one that has a thread does,
// and tries again; none is lost for good, and each is back once threads can be had and the device returns.
TEST_P(ThreadlessRelink, EverySessionIsBackOnceThreadsCanBeHadAgain) {
    const RelinkKind& kind = GetParam();
    SpeedUp(10);
    ASSERT_OK(ZAFO_DVR_SetReconnect(kIntervalMs, ZAFO_TRUE));
    device.Hold(kind.command);
    std::set<int32_t> sessions;
    for (size_t i = 0; i < kSessions; ++i) {
        sessions.insert(Valid(kind.start(user)));
        device.WaitForLink(kind.command);
    }
    size_t dropped = 0;
    {
        const ThreadSqueeze squeeze(kThreadsLeft);
        dropped = exceptions.Count();
        device.Stop();
        EXPECT_TRUE(Eventually([&] { return Told({kind.reconnecting}, dropped) == sessions; }));
        EXPECT_GT(squeeze.Refused(), 0u);
    }
    device.Start();
    EXPECT_TRUE(Eventually([&] { return Told({kind.reconnected}, dropped) == sessions; }));
    EXPECT_EQ(Told({kind.lost}, dropped), std::set<int32_t>{});
}

std::string NameOf(const testing::TestParamInfo<RelinkKind>& row) {
    return row.param.name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ThreadlessRelink, testing::ValuesIn(kRelinkKinds), NameOf);

}  // namespace
}  // namespace quorvex::test
