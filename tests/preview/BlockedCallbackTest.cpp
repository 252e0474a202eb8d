// An application's callback that blocks takes one of the library's workers, never the others' delivery.
#include <quorvex/alarm.h>

#include "PreviewTest.h"
#include "jorm/Event.h"
#include "jorm/System.h"

namespace quorvex::test {
namespace {

constexpr size_t kFreeViews = 10;
constexpr uint32_t kFreeBlocks = 20;
constexpr size_t kBlockSize = 1500;
// Far above what a take-over takes, and far below how long a queue that nobody waits in stays stalled.
constexpr auto kDeliveredWithin = std::chrono::seconds(2);

struct Blocked {
    const char* name;
    size_t views;
    bool alarm;
};

void PrintTo(const Blocked& blocked, std::ostream* out) {
    *out << blocked.name;
}

// All the workers but four: two for each processor, less two. The queue has two more than twice as many.
size_t AllButFour() {
    // On a machine with 8 processors this gives 14 blocking views. With a single processor it
    // gives 0, and that row then blocks nothing. Widening the count to size_t keeps the product
    // out of 32-bit arithmetic.
    return 2 * size_t{JORM_GetCPUCount()} - 2;
}

class BlockedCallback : public PreviewTest, public testing::WithParamInterface<Blocked> {
protected:
    void TearDown() override {
        // A failed ASSERT leaves the test body before its own Set, so callbacks may still be
        // waiting here. They are let go before the base class tears anything down.
        release.Set();
        PreviewTest::TearDown();
    }

    static void ZAFO_CALL BlockOnData(int32_t, uint32_t type, const uint8_t*, uint32_t, void* user) {
        // Only stream data blocks. The header handed over at the start passes through, so
        // `blocked` counts data callbacks alone.
        if (type == ZAFO_STREAM_DATA) static_cast<BlockedCallback*>(user)->Block();
    }

    static void ZAFO_CALL BlockOnAlarm(int32_t, const ZAFO_DVR_ALARMER_INFO*, const void*, uint32_t,
                                       void* user) {
        static_cast<BlockedCallback*>(user)->Block();
    }

    void Block() {
        // The count goes up before the wait and never comes down, so it tells how many callbacks
        // have been entered, not how many are still inside.
        ++blocked;
        release.Wait(kLongMs);
    }

    // The start is a blocking one, and the device's end of the link is fetched straight after it.
    // Starting the views one after another is what pairs each returned link with its receiver.
    sim::Connection& StartView(ZAFO_REAL_DATA_CALLBACK callback, void* receiver) {
        ZAFO_DVR_LIVEVIEW_INFO info{.lChannel = 1};
        info.dwBlocking = 1;
        views.push_back(Valid(ZAFO_DVR_RealPlay_V40(user, &info, callback, receiver)));
        return device.WaitForLink(kLiveView);
    }

    sim::Connection& Arm() {
        ZAFO_DVR_SetDVRMessageCallBack_V30(BlockOnAlarm, this);
        // The hold has to stand before the set-up sends its request, or there would be no open
        // link for WaitForLink to return.
        device.Hold(kArm);
        alarmChannel = Valid(ZAFO_DVR_SetupAlarmChan_V41(user, nullptr));
        return device.WaitForLink(kArm);
    }

    static constexpr uint32_t kLongMs = 60000;
    Event release;
    std::atomic<size_t> blocked = 0;
    std::vector<int32_t> views;
    int32_t alarmChannel = ZAFO_INVALID_HANDLE;
    // The library gets plain pointers to these as user data, so they belong to the fixture and
    // outlive the test body.
    std::array<Sink, kFreeViews> free;
};

INSTANTIATE_TEST_SUITE_P(Callbacks, BlockedCallback,
                         testing::Values(Blocked{"OneView", 1, false}, Blocked{"ThreeViews", 3, false},
                                         Blocked{"EightViews", 8, false},
                                         Blocked{"AllWorkersButFour", AllButFour(), false},
                                         Blocked{"AnAlarm", 0, true}),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_P(BlockedCallback, LeavesTheOtherViewsReceiving) {
    device.Hold(kLiveView, PrivateReply());
    std::vector<sim::Connection*> freeLinks;
    for (Sink& receiver : free) {
        freeLinks.push_back(&StartView(Sink::Callback, &receiver));
    }
    std::vector<sim::Connection*> blockedLinks;
    for (size_t i = 0; i < GetParam().views; ++i) {
        blockedLinks.push_back(&StartView(BlockOnData, this));
    }
    // The order is free views, blocking views, then the alarm, all silent until every link is up.
    // In the AnAlarm row `blockedLinks` is empty and the alarm's callback is the one that blocks.
    sim::Connection* const alarmLink = GetParam().alarm ? &Arm() : nullptr;

    // What blocks and the free views' first blocks come together, so that one worker's batch holds both.
    for (sim::Connection* link : blockedLinks) {
        ASSERT_TRUE(link->Send(Pattern(kBlockSize)));
    }
    if (alarmLink) {
        ASSERT_TRUE(alarmLink->SendPacket(AlarmFrame()));
    }
    const size_t blocking = blockedLinks.size() + (alarmLink ? 1 : 0);
    for (uint32_t block = 1; block <= kFreeBlocks; ++block) {
        const auto sent = std::chrono::steady_clock::now();
        for (sim::Connection* link : freeLinks) {
            link->Send(Pattern(kBlockSize, block));
        }
        for (Sink& receiver : free) {
            // Sizes add up over the rounds: after block 3 each free sink must hold 4500 bytes.
            EXPECT_EQ(receiver.stream.WaitForSize(block * kBlockSize).size(), block * kBlockSize);
        }
        ASSERT_LT(std::chrono::steady_clock::now() - sent, kDeliveredWithin) << "block " << block;
        if (block == 1) {
            // Once the first round has shown that every blocking callback is inside its wait, the
            // other 19 rounds are known to run with all those workers held.
            ASSERT_TRUE(Eventually([&] { return blocked == blocking; }));
        }
    }
    EXPECT_EQ(blocked, blocking);
    // Stopping a view waits for its running callback, so the release must come before the stops.
    release.Set();
    for (const int32_t started : views) {
        EXPECT_OK(ZAFO_DVR_StopRealPlay(started));
    }
    if (alarmLink) {
        EXPECT_OK(ZAFO_DVR_CloseAlarmChan_V30(alarmChannel));
    }
}

}  // namespace
}  // namespace quorvex::test
