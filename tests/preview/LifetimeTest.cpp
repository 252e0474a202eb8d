#include <algorithm>
#include <future>

#include "PreviewTest.h"
#include "companions/Lumora/Control.h"
#include "companions/Morvik/Control.h"
#include "support/StandIn.h"

namespace quorvex::test {
namespace {

using namespace std::chrono_literals;

const auto kWindow = reinterpret_cast<ZAFO_HWND>(uintptr_t{77});

// The three ways in which a live view ends without the application stopping it itself.
enum class End { Stop, Logout, Cleanup };

std::string NameOf(const testing::TestParamInfo<End>& end) {
    constexpr const char* kNames[] = {"Stop", "Logout", "Cleanup"};
    return kNames[static_cast<int>(end.param)];
}

class Lifetime : public PreviewTest, public testing::WithParamInterface<End> {
protected:
    bool EndView() {
        switch (GetParam()) {
        case End::Stop: return ZAFO_DVR_StopRealPlay(view) != ZAFO_FALSE;
        case End::Logout: return ZAFO_DVR_Logout_V30(user) != ZAFO_FALSE;
        case End::Cleanup: return ZAFO_DVR_Cleanup() != ZAFO_FALSE;
        }
        return false;
    }

    // After a stop the handle is free; after the others the library no longer knows it.
    void ExpectGone() {
        EXPECT_FALSE(ZAFO_DVR_StopRealPlay(view));
        EXPECT_EQ(ZAFO_DVR_GetLastError(),
                  GetParam() == End::Cleanup ? ZAFO_ERR_NOT_INITIALIZED : ZAFO_ERR_CALL_ORDER);
    }

    // The handle is out of the application's reach as soon as the end begins, or the library once the
    // clean-up does.
    void EndHasBegun() {
        EXPECT_TRUE(Eventually([this] { return ZAFO_DVR_SetPlayerBufNumber(view, 1) == ZAFO_FALSE; }));
    }

    // Nothing comes once the end has returned. A stop or a logout closes the handle's callbacks at once,
    // while the clean-up refuses calls a little before it reaches the live views.
    void ExpectDeliveredOnly(const Wire& first, sim::Connection& link) {
        const Wire delivered = sink.stream.All();
        if (GetParam() != End::Cleanup) {
            EXPECT_EQ(delivered, first);
        }
        EXPECT_TRUE(link.WaitForClose());
        ExpectGone();
        EXPECT_EQ(sink.stream.All(), delivered);
    }

    size_t CountOf(uint32_t type) {
        const std::vector<Exception> all = exceptions.All();
        return static_cast<size_t>(
            std::count_if(all.begin(), all.end(), [&](const Exception& one) { return one.type == type; }));
    }

    StandIn<sim::Lumora> lumora;
    Gate entered;
    Gate leave;
};

TEST_P(Lifetime, AFullPlayerHoldsNothingUp) {
    lumora.Answer("Vistel_InputData", 0);
    auto& link = Play(&sink, PrivateReply(), kWindow);
    // Each block is offered ten times, so the link's thread is busy with the player for seconds.
    link.SendInPieces(Pattern(20'000), 100, sim::Duration(0));
    lumora.WaitForCalls("Vistel_InputData", 20);

    ASSERT_TRUE(EndView());
    EXPECT_EQ(lumora.Count("Vistel_Stop"), 1u);
    EXPECT_EQ(lumora.Count("Vistel_CloseStream"), 1u);
    EXPECT_EQ(lumora.Count("Vistel_FreePort"), 1u);
    const size_t fed = lumora.Count("Vistel_InputData");
    EXPECT_TRUE(link.WaitForClose());
    EXPECT_EQ(lumora.Count("Vistel_InputData"), fed);
    ExpectGone();
}

TEST_P(Lifetime, EndsAStartThatGetsNoAnswer) {
    device.HoldUnanswered(kLiveView);
    const ZAFO_DVR_LIVEVIEW_INFO_V30 info{.lChannel = 1};
    view = Valid(ZAFO_DVR_RealPlay(user, &info));
    auto& background = device.WaitForLink(kLiveView);
    // A blocking start has no handle yet, which only a logout or the clean-up can end.
    std::future<int32_t> blocking;
    if (GetParam() != End::Stop) {
        blocking = std::async(std::launch::async, [this] { return Start({.lChannel = 2}, &sink); });
        device.WaitForLink(kLiveView);
    }

    ASSERT_TRUE(EndView());
    EXPECT_TRUE(background.WaitForClose());
    if (blocking.valid()) {
        EXPECT_EQ(blocking.get(), ZAFO_INVALID_HANDLE);
    }
    ExpectGone();
    EXPECT_EQ(CountOf(ZAFO_EXCEPTION_LIVE_VIEW), 0u);
}

TEST_P(Lifetime, EndsAReconnection) {
    SpeedUp(50);
    TolerateSilence(50);
    auto& link = Play(&sink);
    device.Reply(kLiveView, 13);
    link.HangUp();
    WaitForException(ZAFO_EXCEPTION_LIVE_VIEW_RECONNECTING);

    // One attempt waits for its answer while the end comes.
    device.HoldUnanswered(kLiveView);
    auto& attempt = device.WaitForLink(kLiveView);
    ASSERT_TRUE(EndView());
    EXPECT_TRUE(attempt.WaitForClose());
    const size_t attempts = device.Count(kLiveView);
    ExpectGone();
    EXPECT_EQ(CountOf(ZAFO_EXCEPTION_LIVE_VIEW_RECONNECTED), 0u);
    EXPECT_EQ(device.Count(kLiveView), attempts);
}

TEST_P(Lifetime, WaitsForARunningCallbackAndCallsNoMore) {
    sink.onBlock = [this](int32_t, uint32_t type) {
        if (type != ZAFO_STREAM_DATA) return;
        entered.Open();
        leave.Wait();
    };
    auto& link = Play(&sink);
    link.Send(Text("a"));
    ASSERT_TRUE(entered.Wait());
    link.Send(Text("b"));

    auto end = std::async(std::launch::async, [this] { return EndView(); });
    EndHasBegun();
    EXPECT_EQ(end.wait_for(0ms), std::future_status::timeout);
    leave.Open();
    EXPECT_TRUE(end.get());
    ExpectDeliveredOnly(Text("a"), link);
}

// The converted stream of a standard one comes on the transform library's thread.
TEST_P(Lifetime, WaitsForARunningConverterCallbackAndCallsNoMore) {
    StandIn<sim::Morvik> morvik;
    sink.onBlock = [this](int32_t, uint32_t type) {
        if (type != ZAFO_STREAM_DATA) return;
        entered.Open();
        leave.Wait();
    };
    auto& link = Play(&sink, StandardReply());
    link.Send(Framed(Rtp(96)) + Framed(Rtp(0)) + Text("$"));
    ASSERT_TRUE(entered.Wait());

    auto end = std::async(std::launch::async, [this] { return EndView(); });
    EndHasBegun();
    EXPECT_EQ(end.wait_for(0ms), std::future_status::timeout);
    leave.Open();
    EXPECT_TRUE(end.get());
    ExpectDeliveredOnly(sim::Morvik::Converted(Rtp(96)), link);
}

INSTANTIATE_TEST_SUITE_P(Ends, Lifetime, testing::Values(End::Stop, End::Logout, End::Cleanup), NameOf);

class InsideCallback : public PreviewTest {
protected:
    Recorder<bool> results;
};

// From inside its own data callback the application may log out, but not clean up: the clean-up would
// wait for the callback that calls it.
TEST_F(InsideCallback, ALiveViewsCallbackMayLogOutButNotCleanUp) {
    sink.onBlock = [this](int32_t handle, uint32_t type) {
        if (type != ZAFO_STREAM_DATA) return;
        results.Add(ZAFO_DVR_Cleanup() == ZAFO_FALSE && ZAFO_DVR_GetLastError() == ZAFO_ERR_CALL_ORDER);
        results.Add(ZAFO_DVR_Logout_V30(user) != ZAFO_FALSE);
        results.Add(ZAFO_DVR_StopRealPlay(handle) == ZAFO_FALSE);
    };
    auto& link = Play(&sink);
    link.Send(Text("a"));
    EXPECT_EQ(results.WaitForCount(3), (std::vector{true, true, true}));
    EXPECT_TRUE(link.WaitForClose());
}

}  // namespace
}  // namespace quorvex::test
