// What every session that opens a link of its own has in common: its start, and its end at a logout.
#include <quorvex/quorvex.h>

#include "service/ServiceTest.h"

namespace quorvex::test {
namespace {

constexpr uint32_t kAdapterUpgrade = 0x30b01;
constexpr uint32_t kRemoteProgress = 0x111256;
// The first, and one after each of three new logins.
constexpr size_t kStartAttempts = 4;

class LinkStartTest : public ServiceTest {
protected:
    struct Kind {
        const char* name;
        uint32_t command;
        std::function<int32_t(int32_t user)> start;
        bool asksFirst = false;  // a command before the link's renews the login
    };

    std::vector<Kind> Kinds() {
        return {
            {"format", kFormat, [](int32_t who) { return ZAFO_DVR_FormatDisk(who, 1); }},
            {"serial", kSerial, [](int32_t who) { return ZAFO_DVR_SerialStart(who, 1, nullptr, nullptr); }},
            {"flow", kFlowTest,
             [this](int32_t who) { return ZAFO_DVR_StartNetworkFlowTest(who, &flow, nullptr, nullptr); }},
            {"T1", kT1Test, [this](int32_t who) { return ZAFO_DVR_StartT1Test(who, &t1); }},
            {"upgrade", kAdapterUpgrade,
             [this](int32_t who) { return ZAFO_DVR_AdapterUpgrade(who, firmware.c_str()); }, true},
            {"video control system upgrade", kDvcsUpgrade,
             [this](int32_t who) { return ZAFO_DVR_StartUpgrade(who, &dvcs, nullptr, nullptr); }},
            {"remote configuration", kRemoteProgress,
             [](int32_t who) { return ZAFO_DVR_StartRemoteConfig(who, 2041, nullptr, 0, nullptr, nullptr); }},
        };
    }

    const ZAFO_DVR_NETWORK_FLOW_PARAM flow{};
    const ZAFO_DVR_T1_TEST_PARAM t1{};
    const ZAFO_DVR_DVCS_UPGRADE_PARAM dvcs{56, 1, 2, {}};
    const std::string firmware = FileOf(Pattern(100));
};

TEST_F(LinkStartTest, AForgottenLoginIsRenewedButNotForEver) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        device.Hold(kind.command);
        device.ForgetLogins();
        device.ClearRequests();
        Valid(kind.start(user));
        device.WaitForLink(kind.command);
        EXPECT_EQ(device.Count(kind.command), kind.asksFirst ? 1u : 2u);

        device.Reply(kind.command, 30);
        device.ClearRequests();
        EXPECT_NO_HANDLE(kind.start(user), 47);
        EXPECT_EQ(device.Count(kind.command), kStartAttempts);
    }
}

TEST_F(LinkStartTest, ALogoutEndsTheSessionsOfThatUserOnly) {
    const sim::Identity identity;
    const int32_t other = Valid(ZAFO_DVR_Login_V30(device.Address(), device.Port(), identity.user.c_str(),
                                                   identity.password.c_str(), nullptr));
    std::vector<sim::Connection*> mine;
    std::vector<std::pair<sim::Connection*, int32_t>> theirs;
    for (const Kind& kind : Kinds()) {
        device.Hold(kind.command);
        Valid(kind.start(user));
        mine.push_back(&device.WaitForLink(kind.command));
        const int32_t handle = Valid(kind.start(other));
        theirs.emplace_back(&device.WaitForLink(kind.command), handle);
    }
    EXPECT_OK(ZAFO_DVR_Logout_V30(user));
    for (sim::Connection* link : mine) {
        EXPECT_TRUE(link->WaitForClose());
    }
    // The other user's sessions go on.
    const int32_t format = theirs.front().second;
    theirs.front().first->Send(Report({28, 4, 60}));
    int32_t disk = 0, percent = 0, state = 0;
    Eventually([&] { return ZAFO_DVR_GetFormatProgress(format, &disk, &percent, &state) && percent == 60; });
    EXPECT_EQ(std::tuple(disk, percent, state), std::tuple(4, 60, 0));
    EXPECT_OK(ZAFO_DVR_SerialSend(theirs[1].second, 3, "x", 1));
    EXPECT_EQ(theirs[1].first->ReadPacket(), Words({3}) + Text("x"));

    EXPECT_OK(ZAFO_DVR_Logout_V30(other));
    for (const auto& session : theirs) {
        EXPECT_TRUE(session.first->WaitForClose());
    }
    EXPECT_FAILS(ZAFO_DVR_CloseFormatHandle(format), 12);
}

// How a callback stops its own session, and for those that are not told the handle, which it is.
struct SelfStop {
    static SelfStop& Of(void* context) { return *static_cast<SelfStop*>(context); }

    void Stop(int32_t of) { stopped.Add(stop(of) != ZAFO_FALSE); }
    void StopOwn() { Stop(handle); }

    std::atomic<int32_t> handle = -1;
    std::function<ZAFO_BOOL(int32_t handle)> stop;
    Recorder<bool> stopped;
};

class SelfStopTest : public ServiceTest {
protected:
    SelfStop self;
};

TEST_F(SelfStopTest, ACallbackMayStopItsOwnSession) {
    const ZAFO_DVR_NETWORK_FLOW_PARAM flow{};
    const ZAFO_DVR_T1_TEST_PARAM t1{.cbData = [](int32_t, uint32_t, const uint8_t*, uint32_t, void* context)
                                                  ZAFO_CALL { SelfStop::Of(context).StopOwn(); },
                                    .pUser = &self};
    const ZAFO_DVR_DVCS_UPGRADE_PARAM dvcs{56, 1, 2, {}};
    const struct {
        const char* name;
        uint32_t command;
        std::function<int32_t()> start;
        std::function<ZAFO_BOOL(int32_t)> stop;
        Wire report;
    } cases[] = {
        {"flow", kFlowTest,
         [&] {
             const auto onReport = [](int32_t handle, const ZAFO_DVR_NETWORK_FLOW_REPORT*, void* context)
                                       ZAFO_CALL { SelfStop::Of(context).Stop(handle); };
             return ZAFO_DVR_StartNetworkFlowTest(user, &flow, onReport, &self);
         },
         ZAFO_DVR_StopNetworkFlowTest, Report({1, 2})},
        {"T1", kT1Test, [&] { return ZAFO_DVR_StartT1Test(user, &t1); }, ZAFO_DVR_StopTT1Test,
         Packet(Words({0, 0, 0, 1, 0}) + Text("a"))},
        {"video control system upgrade", kDvcsUpgrade,
         [&] {
             const auto onProgress = [](int32_t handle, const ZAFO_DVR_DVCS_UPGRADE_PROGRESS*, uint32_t,
                                        void* context) ZAFO_CALL { SelfStop::Of(context).Stop(handle); };
             return ZAFO_DVR_StartUpgrade(user, &dvcs, onProgress, &self);
         },
         [&](int32_t handle) { return ZAFO_DVR_StopUpgrade(user, &dvcs, handle); }, Report({24, 10})},
        {"remote configuration", 0x111256,
         [&] {
             const auto onResult = [](uint32_t, const void*, uint32_t, void* context)
                                       ZAFO_CALL { SelfStop::Of(context).StopOwn(); };
             return ZAFO_DVR_StartRemoteConfig(user, 2041, nullptr, 0, onResult, &self);
         },
         ZAFO_DVR_StopRemoteConfig, Report({1001, 40})},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        device.Hold(c.command);
        self.stop = c.stop;
        self.handle = Valid(c.start());
        sim::Connection& link = device.WaitForLink(c.command);
        link.Send(c.report + c.report);
        EXPECT_TRUE(self.stopped.Next());
        EXPECT_TRUE(link.WaitForClose());
        // The second report found the session closing.
        EXPECT_EQ(self.stopped.Count(), 1u);
        // The stop from the callback ends on another thread; until then a stop fails without an error of its
        // own.
        EXPECT_TRUE(Eventually([&] { return FailedWith(!c.stop(self.handle), 12); }));
        self.stopped.Clear();
    }
}

}  // namespace
}  // namespace quorvex::test
