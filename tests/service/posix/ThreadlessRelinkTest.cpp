// Sessions that lose their device at a moment when the process can start no more threads.
#include <quorvex/alarm.h>
#include <quorvex/screen_picture.h>
#include <quorvex/serial.h>

#include <set>

#include "jorm/ThreadSqueeze.h"
#include "service/ServiceTest.h"

namespace quorvex::test {
namespace {

constexpr uint32_t kPicView = 0x1119d0;
constexpr uint32_t kArmV30 = 0x111020;
constexpr size_t kSessions = 16;
constexpr uint32_t kThreadsLeft = 2;
constexpr uint32_t kIntervalMs = 10;

struct ThreadlessKind {
    const char* name;
    uint32_t command;
    uint32_t reconnecting;
    uint32_t reconnected;
    uint32_t lost;
    int32_t (*start)(int32_t user);
};

void PrintTo(const ThreadlessKind& kind, std::ostream* out) {
    *out << kind.name;
}

const ThreadlessKind kKinds[] = {
    {"Serial", kSerial, ZAFO_EXCEPTION_SERIAL_RECONNECTING, ZAFO_EXCEPTION_SERIAL_RECONNECTED,
     ZAFO_EXCEPTION_SERIAL, [](int32_t user) { return ZAFO_DVR_SerialStart(user, 2, nullptr, nullptr); }},
    {"PictureView", kPicView, ZAFO_EXCEPTION_PICTURE_VIEW_RECONNECTING,
     ZAFO_EXCEPTION_PICTURE_VIEW_RECONNECTED, ZAFO_EXCEPTION_PICTURE_VIEW,
     [](int32_t user) { return ZAFO_DVR_StartScreenPic(user, 0, nullptr, nullptr); }},
    {"AlarmLink", kArmV30, ZAFO_EXCEPTION_ALARM_RECONNECTING, ZAFO_EXCEPTION_ALARM_RECONNECTED,
     ZAFO_EXCEPTION_ALARM, ZAFO_DVR_SetupAlarmChan_V30},
};

class ThreadlessRelink : public ServiceTest, public testing::WithParamInterface<ThreadlessKind> {
protected:
    // The sessions that have had the type since the first `from` exceptions.
    std::set<int32_t> Told(uint32_t type, size_t from) {
        const std::vector<Exception> all = exceptions.All();
        std::set<int32_t> told;
        for (size_t i = from; i < all.size(); ++i) {
            if (all[i].type == type) told.insert(all[i].handle);
        }
        return told;
    }
};

// A session whose reconnect thread can't start says that it reconnects, as one that has a thread does,
// and tries again; none is lost for good, and each is back once threads can be had and the device returns.
TEST_P(ThreadlessRelink, EverySessionIsBackOnceThreadsCanBeHadAgain) {
    const ThreadlessKind& kind = GetParam();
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
        EXPECT_TRUE(Eventually([&] { return Told(kind.reconnecting, dropped) == sessions; }));
        EXPECT_GT(squeeze.Refused(), 0u);
    }
    device.Start();
    EXPECT_TRUE(Eventually([&] { return Told(kind.reconnected, dropped) == sessions; }));
    EXPECT_EQ(Told(kind.lost, dropped), std::set<int32_t>{});
}

std::string NameOf(const testing::TestParamInfo<ThreadlessKind>& row) {
    return row.param.name;
}

INSTANTIATE_TEST_SUITE_P(Kinds, ThreadlessRelink, testing::ValuesIn(kKinds), NameOf);

}  // namespace
}  // namespace quorvex::test
