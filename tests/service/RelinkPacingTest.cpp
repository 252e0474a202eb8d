#include "service/RelinkKinds.h"
#include "support/PostTimes.h"

namespace quorvex::test {
namespace {

using namespace std::chrono_literals;

constexpr size_t kAttempts = 6;

class RelinkPacing : public ServiceTest, public testing::WithParamInterface<uint32_t> {};

// Each relink waits for the interval and 1 ms after a failed attempt, so that interval 0 can't spin.
TEST_P(RelinkPacing, AFailedAttemptWaitsTheIntervalAndAMillisecond) {
    const uint32_t intervalMs = GetParam();
    SpeedUp(100);
    TolerateSilence(100);
    ASSERT_OK(ZAFO_DVR_SetReconnect(intervalMs, ZAFO_TRUE));
    for (const RelinkKind& kind : kRelinkKinds) {
        SCOPED_TRACE(kind.name);
        const PostTimes posts;
        device.Hold(kind.command);
        const int32_t handle = Valid(kind.start(user));
        device.WaitForLink(kind.command);
        device.Stop();
        EXPECT_GE(posts.ShortestGap(kind.reconnecting, kAttempts), std::chrono::milliseconds(intervalMs + 1));
        device.Start();
        EXPECT_OK(kind.stop(handle));
        // The device came back without the login.
        Login();
    }
}

INSTANTIATE_TEST_SUITE_P(Intervals, RelinkPacing, testing::Values(0u, 10u));

}  // namespace
}  // namespace quorvex::test
