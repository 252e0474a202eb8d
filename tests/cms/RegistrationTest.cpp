#include <chrono>
#include <future>
#include <thread>

#include "base/usercontrol/UserCtrl.h"
#include "base/usercontrol/UserTable.h"
#include "cms/CmsTest.h"
#include "module/cms/Heartbeat.h"

namespace quorvex::test {
namespace {

constexpr uint32_t kClose = 0x111424;

class RegistrationTest : public CmsTest {
protected:
    // The command's last error.
    std::future<uint32_t> SendCommand() {
        return std::async(std::launch::async, [this] {
            ZAFO_DVR_ClosePreview(user, 7);
            return ZAFO_DVR_GetLastError();
        });
    }

    Recorder<Wire> alarms;
};

TEST_F(RegistrationTest, ADeviceBecomesALoginUntilItIsLoggedOut) {
    onRegister = [](int32_t id, auto*) {
        EXPECT_FAILS(ZAFO_DVR_ClosePreview(id, 0), 17);
        return 0;
    };
    const Call call = Dial({.command = 0x10010, .sequence = 9, .flags = 2}, Registration().U8(144, 2));
    const Notice notice = notices.Next();
    user = notice.user;
    EXPECT_EQ(call.header, Words({0xD7C9CEC4, 0x01140182, 0x10010, 9, 28}));
    EXPECT_EQ(call.body, Wire(28).Words(0, {0x001C0100, user, 0x04012E05, 0x000F0300}));
    EXPECT_EQ(
        WireOf(notice.device),
        Wire(116).Fill(0, 32, 'd').Text(32, "secret").Text(48, "SN1").LittleU32(96, 0x203).U16(100, 0x102));

    auto waiting = SendCommand();
    EXPECT_EQ(call.link.Read(24), Words({0xD7C9CEC4, 0x01140100, kClose, 1, 4, 7}));
    EXPECT_OK(ZAFO_DVR_Logout(user));
    EXPECT_EQ(waiting.get(), 12u);
    EXPECT_TRUE(call.link.WaitForClose());
}

TEST_F(RegistrationTest, CleanupEndsARegistrationAndTheCommandThatWaitsOnIt) {
    sim::Connection& link = Register();
    auto waiting = SendCommand();
    EXPECT_EQ(link.Read(24).U32At(8), kClose);
    ASSERT_OK(ZAFO_DVR_Cleanup());
    EXPECT_NE(waiting.get(), 0u);
    EXPECT_TRUE(link.WaitForClose());
}

TEST_F(RegistrationTest, ARefusalIsAnsweredAndLeavesNoUser) {
    const struct {
        size_t size;
        int32_t result;
        uint16_t seconds;
        bool logsOut;
        int status;
    } cases[] = {{151, 0, 0, false, 33},
                 {152, 1, 0, false, 3},
                 {152, 0, 42, false, 33},
                 {152, 0, 185, false, 33},
                 {152, 0, 0, true, 33}};
    for (const auto& row : cases) {
        notices.Clear();
        onRegister = [row](int32_t id, ZAFO_DVR_PUSH_HEARTBEAT_PARAM* heartbeat) {
            heartbeat->wHeartbeatTime = row.seconds;
            if (row.logsOut) ZAFO_DVR_Logout_V30(id);
            return row.result;
        };
        const Call call = Dial(0x10000, Registration().Slice(0, row.size));
        EXPECT_EQ(call.Status(), row.status);
        EXPECT_TRUE(call.link.WaitForClose());
        EXPECT_EQ(notices.Count(), row.size == 152 ? 1u : 0u);
        EXPECT_EQ(GetUserCount(), 0u);
    }
    ASSERT_OK(ZAFO_DVR_SetRegisterCallBack(nullptr, nullptr));
    const Call call = Dial(0x10000, Registration());
    EXPECT_EQ(call.Status(), 3);
    EXPECT_TRUE(call.link.WaitForClose());
    EXPECT_EQ(GetUserCount(), 0u);
}

TEST_F(RegistrationTest, AFullUserTableRefusesWithoutAUser) {
    std::vector<int32_t> taken;
    while (const std::optional<int32_t> id = AddUser({})) {
        taken.push_back(*id);
    }
    const Call call = Dial(0x10000, Registration());
    EXPECT_EQ(call.Status(), 33);
    EXPECT_EQ(call.body.U32At(4), 0xFFFFFFFFu);
    EXPECT_TRUE(call.link.WaitForClose());
    EXPECT_EQ(notices.Count(), 0u);
    for (const int32_t id : taken) {
        RemoveUser(*FindUser(id));
    }
}

TEST_F(RegistrationTest, OnlyTheSamePasswordAnnouncesAnEarlierLogin) {
    Register();
    const int32_t first = user;
    Register(Registration("guess"));
    EXPECT_EQ(notices.Count(), 2u);
    Register();
    const std::vector<Notice> all = notices.WaitForCount(4);
    EXPECT_EQ(all[2].user, first);
    EXPECT_EQ(all[2].device.byLogon, 0);
    EXPECT_EQ(all[2].device.dwDeviceType, 0u);
    EXPECT_EQ(GetUserCount(), 3u);
}

TEST_F(RegistrationTest, TheCallbackMayLogOutTheLoginThatARegistrationReplaces) {
    onRegister = [](int32_t id, auto* heartbeat) {
        if (!heartbeat) {
            EXPECT_OK(ZAFO_DVR_Logout_V30(id));
        }
        return 0;
    };
    auto& first = Register();
    Register();
    EXPECT_TRUE(first.WaitForClose());
    EXPECT_EQ(GetUserCount(), 1u);
}

TEST_F(RegistrationTest, ARegistrationStillInTheCallbackIsAnnouncedGoneWhenTheDeviceRegistersAgain) {
    std::atomic<int32_t> first = -1;
    onRegister = [&first](int32_t id, auto* heartbeat) {
        if (!heartbeat) {
            EXPECT_OK(ZAFO_DVR_Logout_V30(id));
        } else if (first.exchange(id) == -1) {
            std::this_thread::sleep_for(std::chrono::seconds(1));
        }
        return 0;
    };
    sim::Connection& slow = device.Dial(port);
    slow.Send(sim::PushFrame({.command = 0x10000}, Registration()));
    ASSERT_TRUE(Eventually([&] { return first != -1; }));
    const int32_t earlier = first;

    EXPECT_EQ(Dial(0x10000, Registration()).Status(), 1);
    const Notice gone = WaitForGone();
    EXPECT_EQ(gone.user, earlier);
    EXPECT_EQ(gone.device.dwDeviceType, 0u);
    EXPECT_EQ(slow.Read(20).U8At(6), 33);
    EXPECT_TRUE(slow.WaitForClose());
    EXPECT_EQ(GetUserCount(), 1u);
}

TEST_F(RegistrationTest, TheCallbackMayStopTheServerThatTheDeviceRegisteredAt) {
    onRegister = [this](int32_t, auto* heartbeat) {
        if (heartbeat) {
            EXPECT_OK(ZAFO_DVR_StopListen_V30(server));
        }
        return 0;
    };
    device.Serve(Register());
    device.Reply(kClose);
    EXPECT_EQ(SendCommand().get(), 0u);
}

TEST_F(RegistrationTest, OnlyTheMatchingReplyCounts) {
    auto& link = Register();
    auto first = SendCommand();
    link.WaitForRequest(kClose);
    link.SendInPieces(sim::PushFrame({.command = kClose, .sequence = 0, .status = 13}) +
                          sim::PushFrame({.command = kClose + 1, .sequence = 1, .status = 13}) +
                          sim::PushFrame({.command = kClose, .sequence = 1}, Pattern(30)),
                      27);
    EXPECT_EQ(first.get(), 0u);

    auto second = SendCommand();
    EXPECT_EQ(link.WaitForRequest(kClose).sequence, 2u);
    link.Reply(13);
    EXPECT_EQ(second.get(), 23u);

    SpeedUp(500);
    EXPECT_EQ(SendCommand().get(), 10u);
}

TEST_F(RegistrationTest, CommandsFromManyThreadsTakeTurns) {
    device.Serve(Register());
    device.Reply(kClose);
    std::vector<std::future<uint32_t>> commands;
    for (int i = 0; i < 8; ++i)
        commands.push_back(SendCommand());
    for (auto& command : commands)
        EXPECT_EQ(command.get(), 0u);
    std::vector<uint32_t> sequences;
    for (const sim::Request& request : device.Requests())
        sequences.push_back(request.sequence);
    EXPECT_EQ(sequences, (std::vector<uint32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

// Without a reply, a command waits for the check interval, 20 s.
TEST_F(RegistrationTest, ALinkThatIsGoneFailsTheWaitingAndTheNextCommandAtOnce) {
    using Clock = std::chrono::steady_clock;
    constexpr auto kPromptly = std::chrono::seconds(10);
    const struct {
        const char* name;
        void (sim::Connection::*end)();
    } ends[] = {{"FIN", &sim::Connection::HangUp}, {"RST", &sim::Connection::Reset}};
    for (const auto& row : ends) {
        SCOPED_TRACE(row.name);
        sim::Connection& link = Register();
        auto waiting = SendCommand();
        link.WaitForRequest(kClose);
        Clock::time_point start = Clock::now();
        (link.*row.end)();
        EXPECT_EQ(waiting.get(), 8u);
        EXPECT_LT(Clock::now() - start, kPromptly);

        EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_DEVICE_LOST).user, user);
        start = Clock::now();
        EXPECT_EQ(SendCommand().get(), 8u);
        EXPECT_LT(Clock::now() - start, kPromptly);
    }
    // The device is back once it registers again.
    device.Serve(Register());
    device.Reply(kClose);
    EXPECT_EQ(SendCommand().get(), 0u);
}

TEST_F(RegistrationTest, SilenceLosesADeviceAndDataBringsItBack) {
    SpeedUp(500);
    auto& link = Register();
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_DEVICE_LOST).user, user);
    EXPECT_EQ(WaitForGone().user, user);
    link.Send(sim::PushFrame({.command = 0x10200, .sequence = 5}));
    EXPECT_EQ(link.Read(20), Words({0xD7C9CEC4, 0x01140101, 0x10200, 5, 0}));
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_DEVICE_BACK).user, user);
}

TEST_F(RegistrationTest, AnIPv6ServerTakesRegistrations) {
    sim::Device remote({}, {.address = sim::kLoopback6});
    const uint16_t other = sim::FreePort(sim::kLoopback6);
    const int32_t ipv6 = Valid(ZAFO_DVR_StartListen_V30(sim::kLoopback6, other, nullptr, nullptr));
    auto& link = remote.Dial(other);
    link.Send(sim::PushFrame({.command = 0x10000}, Registration()));
    EXPECT_EQ(link.Read(48).U8At(6), 1);
    user = WaitForException(ZAFO_EXCEPTION_DEVICE_REGISTERED).user;
    remote.Serve(link);
    remote.Reply(kClose);
    EXPECT_EQ(SendCommand().get(), 0u);
    EXPECT_OK(ZAFO_DVR_Logout_V30(user));
    EXPECT_OK(ZAFO_DVR_StopListen_V30(ipv6));
}

TEST(Heartbeat, LossesFollowTheClassAndTheAgreedTime) {
    const struct {
        uint8_t checkClass;
        uint16_t seconds;
        int lostAt, goneAt;
    } cases[] = {{0, 15, 40, 60}, {0, 20, 60, 100}, {1, 15, 50, 75}, {2, 60, 120, 210}};
    for (const auto& row : cases) {
        Heartbeat heartbeat(row.checkClass, {.wHeartbeatTime = row.seconds, .byOvertimes = 2});
        std::vector<int> events;
        for (int now = 5; now < 1000; now += 5) {
            if (!heartbeat.Tick()) continue;
            const Heartbeat::Verdict verdict = heartbeat.CountSilence();
            if (verdict.lost || verdict.gone) events.push_back(now);
        }
        EXPECT_EQ(events, (std::vector{row.lostAt, row.goneAt}));
    }
}

TEST_F(RegistrationTest, AFrameThatCannotFitIsALoss) {
    Register().Send(sim::PushFrame({.command = 0x10200}).U32(16, 0xFFFFFFEC));
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_DEVICE_LOST).user, user);
}

TEST_F(RegistrationTest, TheCallbackMaySendAndLogOutWhenTheDeviceLeaves) {
    onRegister = [](int32_t id, auto* heartbeat) {
        if (heartbeat) return 0;
        EXPECT_OK(ZAFO_DVR_ClosePreview(id, 7));
        EXPECT_OK(ZAFO_DVR_Logout_V30(id));
        return 0;
    };
    auto& link = Register();
    link.Send(sim::PushFrame({.command = 0x10100}));
    EXPECT_EQ(link.Read(20), Words({0xD7C9CEC4, 0x01140101, 0x10100, 0, 0}));
    link.WaitForRequest(kClose);
    link.Reply();
    EXPECT_EQ(WaitForGone().device.dwDeviceType, 0x203u);
    EXPECT_TRUE(link.WaitForClose());
}

void ZAFO_CALL OnAlarm(int32_t command, const ZAFO_DVR_ALARMER_INFO* alarmer, const void* data, uint32_t size,
                       void* recorder) {
    EXPECT_EQ(command, 0x6001);
    EXPECT_STREQ(alarmer->sDeviceAddress, "192.0.2.7");
    Recorder<Wire>::From(recorder).Add(Wire(data, size));
}

TEST_F(RegistrationTest, AWholeAlarmIsDelivered) {
    ZAFO_DVR_SetDVRMessageCallBack_V30(OnAlarm, &alarms);
    const Wire body = Wire(84, 9).U32(0, 1).U32(4, 2).U32(40, 3).U32(76, 4).U32(80, 5);
    Register().Send(sim::PushFrame({.command = 0x116144}, Wire(83)) +
                    sim::PushFrame({.command = 0x116144}, body));
    EXPECT_EQ(alarms.Next(), Wire(116).U8(0, 1).U8(4, 2).Fill(8, 32, 9).U8(40, 3).U8(76, 4).U8(80, 5));
}

TEST_F(RegistrationTest, AMessageIsDeliveredBeforeTheNoticeOrLogoutAfterItIsAnswered) {
    ZAFO_DVR_SetDVRMessageCallBack_V30(OnAlarm, &alarms);
    auto& link = Register();
    for (uint32_t round = 1; round <= 200; ++round) {
        link.Send(sim::PushFrame({.command = 0x116144}, Wire(84)) +
                  sim::PushFrame({.command = 0x10200, .sequence = round}));
        ASSERT_EQ(link.Read(20).U32At(12), round);
        ASSERT_EQ(alarms.Count(), round);
    }
    link.Send(sim::PushFrame({.command = 0x116144}, Wire(84)) + sim::PushFrame({.command = 0x10100}));
    EXPECT_EQ(link.Read(20).U32At(8), 0x10100u);
    EXPECT_EQ(alarms.Count(), 201u);
    EXPECT_EQ(WaitForGone().user, user);
}

TEST_F(RegistrationTest, ALiveViewIsAskedForInEitherForm) {
    device.Serve(Register());
    device.Reply(0x30001, Wire());
    device.Reply(0x111421, Wire(36).U32(0, 0x0A000002).U16(24, 554).U16(28, 555));
    ZAFO_DVR_PUSH_PREVIEW_REQUEST request{1, 2, {"10.0.0.1", ""}, 7000, 7001, 3, 0, 4, 0};
    ZAFO_DVR_PUSH_PREVIEW_RESULT result{.wField144 = 1};
    ASSERT_OK(ZAFO_DVR_PreviewRequest(user, 5, &request, &result));
    EXPECT_EQ(device.LastRequest(0x30001).body, Wire(48)
                                                    .Words(0, {0x300100, 0x50204, 0, 0x0A000001})
                                                    .U16(36, 7000)
                                                    .U16(38, 7001)
                                                    .U8(40, 3)
                                                    .U32(44, result.dwRequestID));
    EXPECT_EQ(result.wField144, 1);

    request.byLinkMode = 2;
    EXPECT_FAILS(ZAFO_DVR_PreviewRequest(user, 5, &request, &result), 17);
    request.byDeviceServes = 1;
    ASSERT_OK(ZAFO_DVR_PreviewRequest(user, 5, &request, &result));
    EXPECT_EQ(device.LastRequest(0x111421).body, Words({0x50200, result.dwRequestID, 0}));
    EXPECT_STREQ(result.struAddress.sIPv4, "10.0.0.2");
    EXPECT_EQ(result.wField146, 555);

    device.Reply(0x111421, Wire(37));
    EXPECT_FAILS(ZAFO_DVR_PreviewRequest(user, 5, &request, &result), 43);
}

TEST_F(RegistrationTest, APlaybackIsAskedForByNameOrTime) {
    device.Serve(Register());
    device.Reply(0x30101, Wire());
    device.Reply(0x30102, Wire());
    ZAFO_DVR_PUSH_PLAYBACK_REQUEST request{.byKind = 1, .struAddress = {"10.0.0.1", ""}, .wPort = 7000};
    request.uRecording.sFileName[0] = 'f';
    ASSERT_OK(ZAFO_DVR_PlaybackRequest(user, &request));
    EXPECT_EQ(device.LastRequest(0x30101).header.U8At(4), 2);
    EXPECT_EQ(device.LastRequest(0x30101).body,
              Wire(152).Text(0, "f").U32(100, 0x0A000001).U16(124, 7000).U32(128, request.dwRequestID));

    request.byKind = 2;
    request.uRecording.struByTime = {3, {}, {2020, 1, 2, 3, 4, 5}, {2021, 6, 7, 8, 9, 10}};
    ASSERT_OK(ZAFO_DVR_PlaybackRequest(user, &request));
    EXPECT_EQ(device.LastRequest(0x30102).body,
              Wire(104)
                  .Words(0, {0x30000, 2020, 1, 2, 3, 4, 5, 2021, 6, 7, 8, 9, 10, 0x0A000001})
                  .U16(76, 7000)
                  .U32(80, request.dwRequestID));
    request.byKind = 3;
    EXPECT_FAILS(ZAFO_DVR_PlaybackRequest(user, &request), 17);
}

TEST_F(RegistrationTest, TheVersionPicksTheVoiceAndAlarmCommands) {
    const ZAFO_DVR_PUSH_VOICE_REQUEST voice{2, {}, {"10.0.0.1", ""}, 7000};
    const ZAFO_DVR_PUSH_ALARM_REQUEST alarm{{"10.0.0.300", ""}, 7001};
    const uint32_t cases[][3] = {{0x0300209B, 0x30500, 0x30400}, {0x0300209C, 0x111030, 0x111020}};
    for (const auto& [version, talk, arm] : cases) {
        device.Serve(Register(Registration("secret", version)));
        device.Reply(talk, Wire());
        device.Reply(arm, Wire());
        ASSERT_OK(ZAFO_DVR_VoiceRequest(user, &voice));
        ASSERT_OK(ZAFO_DVR_AlarmSetupRequest(user, &alarm));
        EXPECT_EQ(device.LastRequest(talk).body, Wire(32).U8(0, 2).U32(4, 0x0A000001).U16(28, 7000));
        EXPECT_EQ(device.LastRequest(arm).body, Wire(32).U16(24, 7001));
    }
}

}  // namespace
}  // namespace quorvex::test
