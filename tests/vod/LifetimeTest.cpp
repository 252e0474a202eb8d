// Stops, seeks, logouts and clean-ups that meet a playback while it is busy elsewhere.
#include <future>

#include "companions/Lumora/Control.h"
#include "support/StandIn.h"
#include "vod/VodTest.h"

namespace quorvex::test {
namespace {

// A block that a full player refuses this often has had its 40 s.
constexpr size_t kAllAttempts = 4000;

struct HeldHead {
    Gate entered;
    Gate release;
    Recorder<uint32_t> types;
};

class LifetimeTest : public VodTest {
protected:
    int32_t Play(ZAFO_HWND window = nullptr) {
        return Valid(ZAFO_DVR_PlayBackByTime(user, 3, &from, &to, window));
    }

    std::future<int32_t> PlayInBackground() {
        return std::async(std::launch::async,
                          [this] { return ZAFO_DVR_PlayBackByTime(user, 3, &from, &to, nullptr); });
    }

    static bool Ends(std::future<int32_t>& start) {
        return start.wait_for(kPatience) == std::future_status::ready && start.get() == -1;
    }

    HeldHead held;
    Recorder<std::pair<ZAFO_BOOL, uint32_t>> cleanups;
};

TEST_F(LifetimeTest, AFullPlayerHoldsUpNoSeekStopOrLogout) {
    StandIn<sim::Lumora> lumora;
    lumora.Answer("Vistel_InputData", 0);
    device.Hold(kByTime, spanReply);
    const struct {
        const char* name;
        std::function<void(int32_t handle, sim::Connection& link)> interrupt;
    } cases[] = {
        {"seek",
         [&](int32_t handle, sim::Connection& link) {
             ASSERT_OK(ZAFO_DVR_PlayBackControl(handle, ZAFO_PLAY_SET_POSITION, 50, nullptr));
             EXPECT_EQ(link.WaitForRequest(0x30105).body, Words({50}));
             link.WaitForRequest(0x30108);
             EXPECT_OK(ZAFO_DVR_StopPlayBack(handle));
         }},
        {"stop", [&](int32_t handle, sim::Connection&) { EXPECT_OK(ZAFO_DVR_StopPlayBack(handle)); }},
        {"logout", [&](int32_t, sim::Connection&) { EXPECT_OK(ZAFO_DVR_Logout_V30(user)); }},
    };
    // The frame that waits for the player is saved already, from the link's memory, which goes with the
    // link. The seek may let the second one through before it drops what was read ahead.
    const Wire first = Pattern(100, 1);
    const Wire second = Pattern(100, 2);
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        lumora.TakeCalls();
        const int32_t handle = Play(&lumora);
        auto& link = device.WaitForLink(kByTime);
        ASSERT_OK(ZAFO_DVR_PlayBackSaveData(handle, folder.Path(each.name).c_str()));
        link.Send(headFrame + FrameOf(20, first) + FrameOf(20, second));
        lumora.WaitForCalls("Vistel_InputData", 3);
        each.interrupt(handle, link);
        EXPECT_TRUE(link.WaitForClose());
        EXPECT_LT(lumora.Count("Vistel_InputData"), kAllAttempts);
        EXPECT_EQ(lumora.Count("Vistel_CloseStream"), 1u);
        EXPECT_TRUE(Eventually([&] {
            const Wire saved = folder.Read(each.name);
            return saved == head + first ||
                   (each.name == std::string("seek") && saved == head + first + second);
        }));
    }
    EXPECT_EQ(exceptions.Count(), 0u);
}

TEST_F(LifetimeTest, LogoutAndCleanupEndAStartThatWaitsForItsAnswer) {
    // So that only the logout or the clean-up can end the wait.
    TolerateSilence(100);
    device.HoldUnanswered(kByTime);
    std::future<int32_t> start = PlayInBackground();
    auto& first = device.WaitForLink(kByTime);
    ASSERT_OK(ZAFO_DVR_Logout_V30(user));
    EXPECT_TRUE(first.WaitForClose());
    EXPECT_TRUE(Ends(start));

    Login();
    device.HoldUnanswered(kByTime);
    start = PlayInBackground();
    auto& link = device.WaitForLink(kByTime);
    ASSERT_OK(ZAFO_DVR_Cleanup());
    EXPECT_TRUE(link.WaitForClose());
    EXPECT_TRUE(Ends(start));
    ASSERT_OK(ZAFO_DVR_Init());
}

TEST_F(LifetimeTest, AStopLogoutOrCleanupMeetsTheSeekThatItFollows) {
    enum class End { Stop, Logout, Cleanup };
    for (const End end : {End::Stop, End::Logout, End::Cleanup}) {
        for (uint32_t percent = 0; percent < 10; ++percent) {
            device.Hold(kByTime, spanReply);
            const int32_t handle = Play();
            auto& link = device.WaitForLink(kByTime);
            link.Send(headFrame + FrameOf(20, Pattern(10)));
            ASSERT_OK(ZAFO_DVR_PlayBackControl(handle, ZAFO_PLAY_SET_POSITION, percent, nullptr));
            if (end == End::Stop) {
                ASSERT_OK(ZAFO_DVR_StopPlayBack(handle));
            } else if (end == End::Logout) {
                ASSERT_OK(ZAFO_DVR_Logout_V30(user));
                Login();
            } else {
                ASSERT_OK(ZAFO_DVR_Cleanup());
                ASSERT_OK(ZAFO_DVR_Init());
                Login();
            }
            EXPECT_TRUE(link.WaitForClose());
        }
    }
    EXPECT_EQ(exceptions.Count(), 0u);
}

// One receive brings four frames, and the download stops at the second: from its callback, or from another
// thread while the callback holds it. The file has the frames up to that one, though the link's memory
// that they came in goes with the link.
TEST_F(LifetimeTest, AStopInTheMiddleOfAReceiveKeepsTheFramesBeforeIt) {
    struct Interrupt {
        static void ZAFO_CALL Callback(int32_t handle, uint32_t type, const uint8_t*, uint32_t, void* user) {
            auto& self = *static_cast<Interrupt*>(user);
            if (type != ZAFO_STREAM_DATA || ++self.frames != 2) return;
            if (self.fromCallback) {
                ZAFO_DVR_StopGetFile(handle);
                // The last touch of the record, which the test reuses once it is through.
                self.stopped.Open();
                return;
            }
            self.entered.Open();
            self.release.Wait();
        }
        const bool fromCallback;
        std::atomic<int> frames = 0;
        Gate entered;
        Gate release;
        Gate stopped;
    };
    std::vector<Wire> blocks;
    Wire sent = headFrame;
    for (uint32_t seed = 1; seed <= 4; ++seed) {
        blocks.push_back(Pattern(10000, seed));
        sent += FrameOf(20, blocks.back());
    }
    const Wire kept = head + blocks[0] + blocks[1];
    for (const bool fromCallback : {true, false}) {
        SCOPED_TRACE(fromCallback ? "from the callback" : "beside it");
        Interrupt interrupt{fromCallback};
        const std::string name = fromCallback ? "a" : "b";
        device.Hold(kByTime, spanReply);
        const int32_t handle = Valid(ZAFO_DVR_GetFileByTime(user, 3, &from, &to, folder.Path(name).c_str()));
        auto& link = device.WaitForLink(kByTime);
        ASSERT_OK(ZAFO_DVR_SetPlayDataCallBack(handle, Interrupt::Callback, &interrupt));
        link.Send(sent);
        if (!fromCallback) {
            ASSERT_TRUE(interrupt.entered.Wait());
            std::future<ZAFO_BOOL> stop =
                std::async(std::launch::async, [&] { return ZAFO_DVR_StopGetFile(handle); });
            EXPECT_TRUE(link.WaitForClose());
            interrupt.release.Open();
            EXPECT_OK(stop.get());
        } else {
            ASSERT_TRUE(interrupt.stopped.Wait());
        }
        EXPECT_TRUE(link.WaitForClose());
        // A stop from the callback ends on another thread.
        EXPECT_TRUE(Eventually([&] { return folder.Read(name) == kept; }));
        EXPECT_EQ(interrupt.frames, 2);
    }
    EXPECT_EQ(exceptions.Count(), 0u);
}

void ZAFO_CALL HoldTheHead(int32_t, uint32_t type, const uint8_t*, uint32_t, void* user) {
    auto& held = *static_cast<HeldHead*>(user);
    if (type != ZAFO_STREAM_HEADER) return;
    held.entered.Open();
    held.release.Wait();
}

void ZAFO_CALL RecordType(int32_t, uint32_t type, const uint8_t*, uint32_t, void* user) {
    static_cast<HeldHead*>(user)->types.Add(type);
}

TEST_F(LifetimeTest, ACallbackSetWhileTheHeadIsDeliveredGetsItOnce) {
    device.Hold(kByTime, spanReply);
    const int32_t handle = Play();
    auto& link = device.WaitForLink(kByTime);
    ASSERT_OK(ZAFO_DVR_SetPlayDataCallBack(handle, HoldTheHead, &held));
    link.Send(headFrame + FrameOf(20, Pattern(10)));
    ASSERT_TRUE(held.entered.Wait());
    ASSERT_OK(ZAFO_DVR_SetPlayDataCallBack_V40(handle, RecordType, &held));
    held.release.Open();
    EXPECT_EQ(held.types.WaitForCount(2), (std::vector<uint32_t>{ZAFO_STREAM_HEADER, ZAFO_STREAM_DATA}));
    EXPECT_OK(ZAFO_DVR_StopPlayBack(handle));
}

void ZAFO_CALL CleanUp(int32_t, uint32_t type, const uint8_t*, uint32_t, void* user) {
    if (type != ZAFO_STREAM_DATA) return;
    const ZAFO_BOOL done = ZAFO_DVR_Cleanup();
    static_cast<Recorder<std::pair<ZAFO_BOOL, uint32_t>>*>(user)->Add({done, ZAFO_DVR_GetLastError()});
}

TEST_F(LifetimeTest, ACallbackIsRefusedTheCleanupAndPlaysOn) {
    device.Hold(kByTime, spanReply);
    const int32_t handle = Play();
    auto& link = device.WaitForLink(kByTime);
    ASSERT_OK(ZAFO_DVR_SetPlayDataCallBack(handle, CleanUp, &cleanups));
    link.Send(headFrame + FrameOf(20, Pattern(10)));
    EXPECT_EQ(cleanups.Next(), std::pair(ZAFO_FALSE, uint32_t{12}));
    EXPECT_EQ(ZAFO_DVR_GetPlayBackPos(handle), 1);
    EXPECT_OK(ZAFO_DVR_StopPlayBack(handle));
    EXPECT_TRUE(link.WaitForClose());
}

void ZAFO_CALL LogOut(int32_t, uint32_t type, const uint8_t*, uint32_t, void* user) {
    if (type == ZAFO_STREAM_DATA) ZAFO_DVR_Logout_V30(*static_cast<int32_t*>(user));
}

TEST_F(LifetimeTest, ACallbackMayLogOutAndCleanupEndsWhatIsLeft) {
    device.Hold(kByTime, spanReply);
    const int32_t handle = Play();
    auto& link = device.WaitForLink(kByTime);
    ASSERT_OK(ZAFO_DVR_SetPlayDataCallBack(handle, LogOut, &user));
    link.Send(headFrame + FrameOf(20, Pattern(10)));
    EXPECT_TRUE(link.WaitForClose());
    EXPECT_NO_HANDLE(ZAFO_DVR_GetPlayBackPos(handle), 12);

    Login();
    device.Hold(kByTime, spanReply);
    Play();
    auto& next = device.WaitForLink(kByTime);
    next.Send(headFrame);
    ASSERT_OK(ZAFO_DVR_Cleanup());
    EXPECT_TRUE(next.WaitForClose());
    ASSERT_OK(ZAFO_DVR_Init());
    EXPECT_EQ(exceptions.Count(), 0u);
}

}  // namespace
}  // namespace quorvex::test
