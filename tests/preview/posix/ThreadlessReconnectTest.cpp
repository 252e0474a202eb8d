// Views that lose their device at a moment when the process can start no more threads.
#include <set>

#include "jorm/ThreadSqueeze.h"
#include "preview/PreviewTest.h"

namespace quorvex::test {
namespace {

constexpr size_t kViews = 48;
// Enough for a few of the views' reconnect threads, far from one each.
constexpr uint32_t kThreadsLeft = 8;

using ThreadlessReconnect = PreviewTest;

// A view whose reconnect thread can't start keeps saying that it reconnects, and tries again at its next
// full count; none is lost for good, and each is back once threads can be had and the device returns.
TEST_F(ThreadlessReconnect, EveryViewIsBackOnceThreadsCanBeHadAgain) {
    SpeedUp(10);
    ASSERT_OK(ZAFO_DVR_SetReconnect(0, ZAFO_TRUE));
    const std::set<int32_t> views = PlayMany(kViews);
    {
        const ThreadSqueeze squeeze(kThreadsLeft);
        device.Stop();
        EXPECT_TRUE(Eventually([&] { return Told({ZAFO_EXCEPTION_LIVE_VIEW_RECONNECTING}) == views; }));
        EXPECT_GT(squeeze.Refused(), 0u);
    }
    device.Start();
    EXPECT_TRUE(Eventually([&] { return Told({ZAFO_EXCEPTION_LIVE_VIEW_RECONNECTED}) == views; }));
    EXPECT_EQ(Told({ZAFO_EXCEPTION_LIVE_VIEW}), std::set<int32_t>{});
}

}  // namespace
}  // namespace quorvex::test
