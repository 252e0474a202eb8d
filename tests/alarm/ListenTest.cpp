#include <quorvex/listen.h>

#include "AlarmFixture.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex::test {
namespace {

const Wire kTrade = ListenFrame(4, FullPrefix() + Text("sale"));

class Listen : public AlarmFixture {
protected:
    int32_t Start(ZAFO_MESSAGE_CALLBACK callback = nullptr, void* value = nullptr) {
        return Valid(ZAFO_DVR_StartListen_V30(sim::kLoopback, port, callback, value));
    }

    static void ZAFO_CALL StopOwnServer(int32_t, const ZAFO_DVR_ALARMER_INFO*, const void*, uint32_t,
                                        void* test) {
        Listen& self = *static_cast<Listen*>(test);
        self.stops.Add(ZAFO_DVR_StopListen_V30(self.server));
    }

    const uint16_t port = sim::FreePort();
    std::atomic<int32_t> server = ZAFO_INVALID_HANDLE;
    Recorder<Alarm> own;
    Recorder<ZAFO_BOOL> stops;
};

TEST_F(Listen, EachStartFormHasItsLengthOrderAndItsCallback) {
    server = Start(RecordAlarm, &own);
    EXPECT_TRUE(Upload(port, kTrade).empty());
    EXPECT_EQ(own.Next().bytes, Text("sale"));
    EXPECT_OK(ZAFO_DVR_StopListen_V30(server));

    const uint16_t second = sim::FreePort();
    ASSERT_OK(ZAFO_DVR_StartListen(sim::kLoopback, second));
    EXPECT_EQ(Upload(second, kTrade).at(0).command, ZAFO_MESSAGE_TRADE);
    EXPECT_OK(ZAFO_DVR_StopListen());

    const uint16_t third = sim::FreePort();
    server = Valid(ZAFO_DVR_StartServer(sim::kLoopback, third, ZAFO_SERVER_TCP));
    EXPECT_EQ(Upload(third, Wire(kTrade).U32(0, kTrade.size())).size(), 1u);
    EXPECT_OK(ZAFO_DVR_StopServer(server));
}

TEST_F(Listen, RefusesWhatItCannotServe) {
    EXPECT_FAILS(ZAFO_DVR_StopListen(), ZAFO_ERR_CALL_ORDER);
    EXPECT_FAILS(ZAFO_DVR_StopListen_V30(10), ZAFO_ERR_CALL_ORDER);
    ASSERT_OK(ZAFO_DVR_StartListen(sim::kLoopback, port));
    EXPECT_FAILS(ZAFO_DVR_StartListen(sim::kLoopback, sim::FreePort()), ZAFO_ERR_CALL_ORDER);
    EXPECT_NO_HANDLE(ZAFO_DVR_StartServer(sim::kLoopback, port, ZAFO_SERVER_UDP), ZAFO_ERR_PARAMETER);
    EXPECT_NO_HANDLE(ZAFO_DVR_StartServer(sim::kLoopback, 0, 2), ZAFO_ERR_PARAMETER);
    EXPECT_NO_HANDLE(ZAFO_DVR_StartServer("no address", port, ZAFO_SERVER_TCP), ZAFO_ERR_PARAMETER);
    EXPECT_NO_HANDLE(ZAFO_DVR_StartServer("192.0.2.1", port, ZAFO_SERVER_TCP), ZAFO_ERR_LISTEN);
    EXPECT_FAILS(ZAFO_DVR_StopListen_V30(10), ZAFO_ERR_PARAMETER);
    EXPECT_FAILS(ZAFO_DVR_StopListen_V30(0), ZAFO_ERR_CALL_ORDER);

    // Port 0 is a free one each time, but counts as the same, so the addresses differ.
    const auto start = [](int host) {
        return ZAFO_DVR_StartListen_V30(("127.0.0." + std::to_string(host)).c_str(), 0, nullptr, nullptr);
    };
    for (int host = 1; host <= 10; ++host) {
        Valid(start(host));
    }
    EXPECT_NO_HANDLE(start(11), ZAFO_ERR_TOO_MANY_SESSIONS);
    EXPECT_OK(ZAFO_DVR_StopListen_V30(4));
    EXPECT_EQ(start(11), 4);
}

TEST_F(Listen, ThePrefixAndTheConnectionNameTheSender) {
    Start();
    ZAFO_DVR_ALARMER_INFO from = Upload(port, kTrade).at(0).alarmer;
    EXPECT_EQ(WireOf(from).Slice(0, 8), Wire(8, 1));
    EXPECT_EQ(from.lUserID, user);
    EXPECT_EQ(from.dwField60, 77u);
    EXPECT_STREQ(from.sField64, "gate");
    EXPECT_STREQ(from.sSerialNumber, "SN-9");
    EXPECT_EQ(WireOf(from.byField96), Hex("ab 00000000 cd"));
    EXPECT_STREQ(from.sDeviceAddress, "192.0.2.8");
    EXPECT_EQ(from.wDevicePort, 8000);
    EXPECT_STREQ(from.sConnectionAddress, "127.0.0.1");

    from = Upload(port, ListenFrame(20, FullPrefix().U8(0, 1).U32(89, 0x20010DB8).U8(104, 9) + Wire(1)))
               .at(0)
               .alarmer;
    EXPECT_STREQ(from.sDeviceAddress, "2001:db8::9");
    EXPECT_EQ(from.byAddressFamily, 1);

    const Wire old = ListenFrame(5, ShortPrefix() + Wire(1));
    from = Upload(port, old).at(0).alarmer;
    EXPECT_STREQ(from.sDeviceAddress, "192.0.2.7");
    EXPECT_EQ(from.wDevicePort, device.Port());

    ASSERT_OK(ZAFO_DVR_Logout_V30(user));
    from = Upload(port, old).at(0).alarmer;
    EXPECT_EQ(WireOf(from).Slice(0, 12), Hex("00000000 00000101 ffffffff"));
}

TEST_F(Listen, AFrameIsCutIntoItems) {
    Start();
    const Wire item = Wire(24).LittleU32(0, 3).LittleU32(4, 0x10).LittleU32(16, 2);
    const auto got = Upload(port, ListenFrame(2, ShortPrefix() + item + item + Wire(2)));
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[1].bytes, Wire(216).U8(0, 3).U8(4, 4).U8(88, 1));

    const Wire text = Wire(32).U16(0, 34).U8(31, 2) + Text("hi");
    EXPECT_EQ(Upload(port, ListenFrame(142, ShortPrefix() + text + text + Wire(2) + text)).size(), 2u);
    EXPECT_EQ(Upload(port, ListenFrame(142, ShortPrefix() + text + Wire(text).U8(31, 3) + text)).size(), 1u);
    EXPECT_EQ(Upload(port, ListenFrame(138, FullPrefix() + Sized(96) + Wire(96) + Sized(96))).size(), 1u);
}

TEST_F(Listen, DataFollowsItsText) {
    Start();
    const Wire record = Wire(76).U32(40, 4).U8(75, 2) + Text("hi");
    const Alarm alarm = Upload(port, ListenFrame(141, ShortPrefix() + record + Text("data"))).at(0);
    const auto info = alarm.As<ZAFO_DVR_ALARM_2900_INFO>();
    EXPECT_EQ(TextOf(info.sText), "hi");
    EXPECT_EQ(alarm.Picture(info.pData, 4), Text("data"));
    EXPECT_TRUE(Upload(port, ListenFrame(141, ShortPrefix() + record + Text("dat"))).empty());
}

TEST_F(Listen, AReportIsAnswered) {
    Start();
    EXPECT_EQ(Upload(port, ListenFrame(137, FullPrefix() + Sized(172).U32(4, 0x01020304))).size(), 1u);
    EXPECT_EQ(answer, Hex("14000000 00000000 01000000 00000000 01020304"));
}

TEST_F(Listen, WhatItCannotReadGetsNothingAndHarmsNothing) {
    Start();
    const Wire frames[] = {
        Wire(6).LittleU32(0, 6),
        ListenFrame(4, Wire(124)),
        ListenFrame(5, Wire(3)),
        ListenFrame(28, Wire(200)),
        ListenFrame(200, Wire(200)),
        ListenFrame(24, FullPrefix() + Sized(176).U32(156, 1)),
        sim::PushFrame({.command = 0x30700}, Wire(4)),
    };
    for (const Wire& frame : frames) {
        EXPECT_TRUE(Upload(port, frame).empty()) << frame;
        EXPECT_EQ(answer, Wire());
    }
    EXPECT_EQ(Upload(port, kTrade).size(), 1u);
}

TEST_F(Listen, ACallbackThatStopsItsServerGetsNoMoreOfTheFrame) {
    server = Start(StopOwnServer, this);
    Upload(port, ListenFrame(2, ShortPrefix() + Wire(48)));
    EXPECT_EQ(stops.WaitForCount(1), std::vector{ZAFO_TRUE});
}

TEST_F(Listen, CleanupStopsTheServers) {
    Start();
    ASSERT_OK(ZAFO_DVR_Cleanup());
    ASSERT_OK(ZAFO_DVR_Init());
    Start();
}

}  // namespace
}  // namespace quorvex::test
