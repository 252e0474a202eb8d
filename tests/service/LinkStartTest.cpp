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

TEST_F(LinkStartTest, AForgottenLoginIsRenewedOnceAndNoMore) {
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
    // Each of the other user's sessions still hears its device.
    const int32_t format = theirs.front().second;
    theirs.front().first->Send(Report({28, 4, 60}));
    int32_t disk = 0, percent = 0, state = 0;
    Eventually([&] { return ZAFO_DVR_GetFormatProgress(format, &disk, &percent, &state) && percent == 60; });
    EXPECT_EQ(std::tuple(disk, percent, state), std::tuple(4, 60, 0));
    EXPECT_OK(ZAFO_DVR_SerialSend(theirs[1].second, 3, "x", 1));
    EXPECT_EQ(theirs[1].first->ReadPacket(), Words({3}) + Text("x"));

    EXPECT_OK(ZAFO_DVR_Logout_V30(other));
    for (const auto& [link, handle] : theirs) {
        EXPECT_TRUE(link->WaitForClose());
    }
    EXPECT_FAILS(ZAFO_DVR_CloseFormatHandle(format), 12);
}

}  // namespace
}  // namespace quorvex::test
