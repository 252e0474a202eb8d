#include "AlarmFixture.h"
#include "module/alarm/AlarmSession.h"

namespace quorvex::test {
namespace {

constexpr size_t kCapabilityAt = 64;
constexpr size_t kFeaturesAt = 65;

const Wire kMotion = LinkFrame(0x14, Wire(24).U32(0, 3));

class Arming : public AlarmFixture {
protected:
    static void ZAFO_CALL CloseOwnHandle(int32_t, const ZAFO_DVR_ALARMER_INFO*, const void*, uint32_t,
                                         void* test) {
        Arming& self = *static_cast<Arming*>(test);
        self.closes.Add(ZAFO_DVR_CloseAlarmChan_V30(self.handle));
    }

    Socket ConnectTo(const sim::Server& server) {
        Socket socket = Socket::Tcp(kFamilyIPv4);
        EXPECT_TRUE(JORM_ConnectWithTimeOut(
            socket, *JORM_MakeAddr(kFamilyIPv4, server.Address(), server.Port()), 10000));
        return socket;
    }

    Recorder<ZAFO_BOOL> closes;
};

TEST_F(Arming, TheCallAndTheDeviceVersionPickTheCommand) {
    const ZAFO_DVR_ARMING_PARAM param{sizeof param, 1, 1, {}};
    Valid(ZAFO_DVR_SetupAlarmChan(user));
    Valid(ZAFO_DVR_SetupAlarmChan_V30(user));
    Valid(ZAFO_DVR_SetupAlarmChan_V41(user, &param));
    EXPECT_EQ(device.Commands(), (std::vector{kArm, kArmV30, kArmV30}));
    EXPECT_EQ(device.LastRequest().body, Wire());

    Login({.version = 0x0300209B});
    Valid(ZAFO_DVR_SetupAlarmChan_V30(user));
    EXPECT_EQ(device.LastRequest().command, kArm);
}

TEST_F(Arming, OptionsReachADeviceThatTakesThem) {
    Login({.loginBytes = {{kCapabilityAt, 0x04}, {kFeaturesAt, 0x10}}});
    const std::pair<ZAFO_DVR_ARMING_PARAM, Wire> cases[] = {
        {{20, 1, 1, {}}, Sized(20).U8(4, 1).U8(5, 1)},
        {{20, 0, 1, {}}, Sized(20).U8(5, 1).U8(6, 1)},
        {{19, 0, 1, {}}, Wire(20)},
    };
    for (const auto& [param, body] : cases) {
        sim::Connection& link = Arm(&param);
        EXPECT_EQ(device.LastRequest(kArmV30).body, body);
        // The result without a picture is dropped, but acknowledged like any other.
        EXPECT_TRUE(Push(link, LinkFrame(0xAA, Sized(756))).empty());
        if (body.U8At(6) == 1) {
            EXPECT_EQ(link.WaitForRequest(0xAA).body, Words({764}));
        }
        EXPECT_OK(ZAFO_DVR_CloseAlarmChan(handle));
        EXPECT_EQ(link.ReadToEnd(), Wire());
    }
    Arm();
    EXPECT_EQ(device.LastRequest(kArmV30).body, Wire(20));
}

TEST_F(Arming, AnAlarmNamesItsDevice) {
    Arm().Send(kMotion);
    ZAFO_DVR_ALARMER_INFO expected{};
    expected.byUserIDValid = expected.bySerialNumberValid = 1;
    expected.byDevicePortValid = expected.byDeviceAddressValid = 1;
    expected.lUserID = user;
    expected.wDevicePort = device.Port();
    SetText(expected.sSerialNumber, "QVX-SIM-0001");
    SetText(expected.sDeviceAddress, "127.0.0.1");
    EXPECT_EQ(WireOf(alarms.Next().alarmer), WireOf(expected));
}

TEST_F(Arming, LogsInAgainButNotForEver) {
    device.ForgetLogins();
    Arm();
    device.Reply(kArmV30, 30);
    EXPECT_NO_HANDLE(ZAFO_DVR_SetupAlarmChan_V30(user), ZAFO_ERR_NO_SUCH_USER);
}

TEST_F(Arming, ACallbackMayCloseItsOwnHandle) {
    sim::Connection& link = Arm();
    ZAFO_DVR_SetDVRMessageCallBack_V30(CloseOwnHandle, this);
    link.Send(kMotion + kMotion);
    EXPECT_TRUE(link.WaitForClose());
    EXPECT_EQ(closes.WaitForCount(1), std::vector{ZAFO_TRUE});
    // The close from the callback ends on another thread; until then a close fails without an error of its
    // own.
    EXPECT_TRUE(
        Eventually([&] { return FailedWith(!ZAFO_DVR_CloseAlarmChan_V30(handle), ZAFO_ERR_CALL_ORDER); }));
}

TEST_F(Arming, ABrokenLinkIsArmedAgain) {
    SpeedUp(100);
    TolerateSilence(100);
    ZAFO_DVR_SetReconnect(1, ZAFO_TRUE);
    sim::Connection& first = Arm();
    device.Once(kArmV30, sim::HangUp());
    first.HangUp();
    const Exception reconnecting{ZAFO_EXCEPTION_ALARM_RECONNECTING, user, handle};
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_ALARM_RECONNECTING), reconnecting);
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_ALARM_RECONNECTING), reconnecting);
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_ALARM_RECONNECTED).handle, handle);
    EXPECT_EQ(Push(device.WaitForLink(kArmV30), kMotion).size(), 1u);
}

TEST_F(Arming, AClosePutsAnEndToTheWaitForTheNextArming) {
    SpeedUp(100);
    TolerateSilence(100);
    ZAFO_DVR_SetReconnect(600000, ZAFO_TRUE);  // never scaled: a close that waited would time the test out
    sim::Connection& first = Arm();
    device.On(kArmV30, sim::HangUp());
    first.HangUp();
    device.WaitForRequest(kArmV30);
    device.WaitForRequest(kArmV30);  // the attempt that fails
    WaitForException(ZAFO_EXCEPTION_ALARM_RECONNECTING);
    EXPECT_OK(ZAFO_DVR_CloseAlarmChan_V30(handle));
    for (const Exception& exception : exceptions.All()) {
        EXPECT_NE(exception.type, ZAFO_EXCEPTION_ALARM_RECONNECTED);
    }
    EXPECT_EQ(device.Count(kArmV30), 2u);
}

TEST_F(Arming, WithoutReconnectionSilenceIsReportedAgainAndAgain) {
    SpeedUp(500);
    ZAFO_DVR_SetReconnect(5000, ZAFO_FALSE);
    EXPECT_TRUE(Arm().WaitForClose());
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_ALARM).handle, handle);
    EXPECT_EQ(WaitForException(ZAFO_EXCEPTION_ALARM).handle, handle);
    EXPECT_EQ(device.Count(kArmV30), 1u);
}

TEST_F(Arming, ALinkThatTheDeviceOpenedDeliversOnlyOnceAccepted) {
    const sim::Server peer([](sim::Connection& link) {
        link.Send(kMotion);
        link.WaitForClose();
    });
    Socket socket = ConnectTo(peer);
    EXPECT_FALSE(Alarm3GStart(user, kArmV30, socket, [&](int32_t offered) {
        handle = offered;
        return false;
    }));
    EXPECT_TRUE(socket.IsOpen());
    EXPECT_EQ(CountUserSessions(user), 0u);
    EXPECT_EQ(alarms.Count(), 0u);

    ASSERT_TRUE(Alarm3GStart(user, kArmV30, socket, [&](int32_t offered) {
        handle = offered;
        return true;
    }));
    const ZAFO_DVR_ALARMER_INFO alarmer = alarms.Next().alarmer;
    EXPECT_EQ(alarmer.lUserID, user);
    EXPECT_EQ(alarmer.byDeviceAddressValid, 0);
    EXPECT_EQ(device.Count(kArmV30), 0u);
    EXPECT_OK(ZAFO_DVR_CloseAlarmChan(handle));
}

}  // namespace
}  // namespace quorvex::test
