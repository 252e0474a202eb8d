#include <quorvex/alarm.h>
#include <quorvex/screen_picture.h>
#include <quorvex/serial.h>

#include "service/ServiceTest.h"
#include "support/PostTimes.h"

namespace quorvex::test {
namespace {

using namespace std::chrono_literals;

constexpr uint32_t kPicView = 0x1119d0;
constexpr uint32_t kArmV30 = 0x111020;
constexpr size_t kAttempts = 6;

struct RelinkKind {
    const char* name;
    uint32_t command;
    uint32_t reconnecting;
    int32_t (*start)(int32_t user);
    ZAFO_BOOL(ZAFO_CALL* stop)(int32_t handle);
};

const RelinkKind kKinds[] = {
    {"serial", kSerial, ZAFO_EXCEPTION_SERIAL_RECONNECTING,
     [](int32_t user) { return ZAFO_DVR_SerialStart(user, 2, nullptr, nullptr); }, ZAFO_DVR_SerialStop},
    {"picture view", kPicView, ZAFO_EXCEPTION_PICTURE_VIEW_RECONNECTING,
     [](int32_t user) { return ZAFO_DVR_StartScreenPic(user, 0, nullptr, nullptr); }, ZAFO_DVR_StopScreenPic},
    {"alarm", kArmV30, ZAFO_EXCEPTION_ALARM_RECONNECTING,
     [](int32_t user) { return ZAFO_DVR_SetupAlarmChan_V30(user); }, ZAFO_DVR_CloseAlarmChan_V30},
};

class RelinkPacing : public ServiceTest, public testing::WithParamInterface<uint32_t> {};

// Each relink waits for the interval and 1 ms after a failed attempt, so that interval 0 can't spin.
TEST_P(RelinkPacing, AFailedAttemptWaitsTheIntervalAndAMillisecond) {
    const uint32_t intervalMs = GetParam();
    SpeedUp(100);
    TolerateSilence(100);
    ASSERT_OK(ZAFO_DVR_SetReconnect(intervalMs, ZAFO_TRUE));
    for (const RelinkKind& kind : kKinds) {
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
