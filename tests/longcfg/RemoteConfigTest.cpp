#include <quorvex/quorvex.h>

#include <future>

#include "longcfg/LongJobTest.h"
#include "module/longcfg/RemoteCommands.h"
#include "support/MapCheck.h"

namespace quorvex::test {
namespace {

const Wire kNext = Words({8, 0x2000});
const Wire kEnd = Words({8, 0x2001});

// The type, and the bytes pointed to; or, by value, type 0 and the number as a word.
using Call = std::pair<uint32_t, Wire>;

void ZAFO_CALL ByPointer(uint32_t type, const void* buffer, uint32_t length, void* user) {
    Recorder<Call>::From(user).Add({type, buffer ? Wire(buffer, length) : Wire()});
}

void ZAFO_CALL ByValue(uint32_t type, const void* buffer, uint32_t length, void* user) {
    if (type != LONGCFG_CB_STATUS) return ByPointer(type, buffer, length, user);
    Recorder<Call>::From(user).Add(
        {type, Words({static_cast<uint32_t>(reinterpret_cast<uintptr_t>(buffer))})});
}

class RemoteConfigTest : public ServiceTest {
protected:
    sim::Connection& Start(uint32_t command, uint32_t deviceCommand, const Wire& input = {},
                           RemoteConfigCallBack callback = ByPointer) {
        device.Hold(deviceCommand);
        handle =
            Valid(ZAFO_DVR_StartRemoteConfig(user, command, input.data(), input.Size32(), callback, &calls));
        return device.WaitForLink(deviceCommand);
    }

    template <typename Record>
    int32_t Next(Record& record) {
        int32_t result = 0;
        Eventually(
            [&] { return (result = ZAFO_DVR_GetNextRemoteConfig(handle, &record, sizeof record)) != 1001; });
        return result;
    }

    uint32_t State() {
        uint32_t state = 9;
        ZAFO_DVR_GetRemoteConfigState(handle, &state);
        return state;
    }

    int32_t handle = -1;
    Recorder<Call> calls;
};

TEST(RemoteRecords, ResultMapsAreSound) {
    for (const RemoteCommand& row : AllRemoteCommands()) {
        SCOPED_TRACE(row.command);
        if (row.result) ExpectSoundMap(row.result);
    }
}

TEST_F(RemoteConfigTest, ConditionsReachTheDevice) {
    const struct {
        uint32_t command, deviceCommand;
        Wire input, body;
    } cases[] = {
        {2035, 0x11127e, Wire(70).LittleU32(0, 68).U8(4, 7), Wire(68).U32(0, 68).U8(4, 7)},
        {2057, 0x11128d, Wire(80).LittleU32(0, 80).LittleU32(16, 5), Wire(80).U16(0, 80).U8(2, 1).U32(16, 5)},
        {2060, 0x111290, Wire(108).LittleU32(0, 108).LittleU32(72, 5),
         Wire(108).U16(0, 108).U8(2, 1).U32(72, 5)},
        {5100, 0x115109, Wire(3, 1), {}},
        {3236, 0x113025, Wire(76, 9).LittleU32(0, 5).Fill(4, 6, 7), Wire(76).U32(0, 5).Fill(4, 6, 7)},
        {5101, 0x115114, Wire(292, 1), Wire(292).Fill(4, 32, 1)},
        {6161, 0x116281, Wire(156).Text(0, "10.0.0.9").LittleU16(144, 2),
         Wire(36).U32(0, 0x0a000009).U16(24, 2)},
        {6202, 0x116202, Wire(68).Text(4, "cam").U8(36, 1).LittleU32(40, 3),
         Wire(72).Words(0, {3, 72}).Text(8, "cam").U8(40, 1)},
        {6408, 0x116232, Wire(10, 9).LittleU32(0, 1).LittleU32(4, 2), Wire(14).Words(0, {2, 1, 2})},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Start(c.command, c.deviceCommand, c.input).FirstRequest().body, c.body) << c.command;
    }
}

TEST_F(RemoteConfigTest, BadInputSendsNothing) {
    const auto start = [&](uint32_t command, const void* input, uint32_t length) {
        return ZAFO_DVR_StartRemoteConfig(user, command, input, length, nullptr, nullptr);
    };
    const Wire input = Wire(5000, 'a').LittleU32(0, 0x61616161);
    for (const auto& [command, length] : {std::pair{1u, 0u},
                                          {2034, 67},
                                          {3236, 77},
                                          {6172, 0},
                                          {6172, 292},
                                          {6174, 4867},
                                          {8016, 132},
                                          {6408, 0xfffffffd}}) {
        EXPECT_NO_HANDLE(start(command, input.data(), length), 17);
    }
    for (const uint32_t command :
         {2034, 2035, 2057, 2060, 3236, 3370, 5101, 6161, 6172, 6174, 6202, 6203, 6350, 8016})
        EXPECT_NO_HANDLE(start(command, nullptr, 0), 17) << command;
    EXPECT_NO_HANDLE(start(3236, nullptr, 76), 17);
    EXPECT_NO_HANDLE(start(6172, Wire(292).Text(0, "no such file").data(), 292), 35);
    EXPECT_NO_HANDLE(start(1717, input.data(), 4), 35);  // the error stays as it was
    EXPECT_TRUE(device.Commands().empty());
}

TEST_F(RemoteConfigTest, AListIsAcknowledgedByBatchAndOutlivesItsLink) {
    auto& link = Start(5082, 0x115077);
    ZAFO_DVR_ECT_CHANNEL_STATE state{};
    EXPECT_EQ(ZAFO_DVR_GetNextRemoteConfig(handle, &state, sizeof state), 1001);
    link.SendPacket(Words({1001, 129}));  // passed over
    link.SendPacket(Words({1001, 1}) + Wire(308).U32(0, 308).U32(44, 0x0900000a).U32(164, 6));
    link.Send(Report({1000}));
    EXPECT_EQ(link.Read(16), kNext + kEnd);

    EXPECT_EQ(Next(state), 1000);
    EXPECT_EQ(state.dwSize, 308u);
    EXPECT_STREQ(state.struAddress[1].sIPv4, "10.0.0.9");
    EXPECT_EQ(state.dwField884, 6u);
    EXPECT_EQ(Next(state), 1002);
    EXPECT_FAILS(ZAFO_DVR_SendRemoteConfig(handle, 0, "x", 1), 12);
    EXPECT_OK(ZAFO_DVR_StopRemoteConfig(handle));
    EXPECT_EQ(link.ReadToEnd(), Wire());
    EXPECT_FAILS(ZAFO_DVR_CloseLongCfgHandle(handle), 12);
}

TEST_F(RemoteConfigTest, ABrokenListEndsInFailureAfterItsRecords) {
    const Wire directory = Wire(148).Text(0, "/export");
    const std::pair<Wire, uint32_t> endings[] = {{Packet(Words({27, 2}) + directory), 1002},
                                                 {Report({27}), 1002},
                                                 {Report({27, 129}), 1001},
                                                 {Wire(), 1002}};
    for (const auto& [ending, state] : endings) {
        auto& link = Start(6161, 0x116281, Wire(156));
        link.Send(Packet(Words({27, 1}) + directory) + ending);
        if (ending.empty()) link.FinishSending();
        ZAFO_DVR_NAS_DIRECTORY record{};
        EXPECT_EQ(Next(record), 1000);
        EXPECT_STREQ(record.sDirectory, "/export");
        EXPECT_EQ(Next(record), 1003);
        EXPECT_EQ(State(), state);
    }
}

TEST_F(RemoteConfigTest, AFullRingHoldsTheDeviceBackButNotTheStop) {
    auto& link = Start(6222, 0x116226);
    int sent = 0;
    const auto sendBatch = [&] {
        Wire frame = Words({1001, 100});
        for (int i = 0; i < 100; ++i)
            frame += Wire(644).U16(0, 644).U16(30, sent++).U8(516, 1);
        link.SendPacket(frame);
    };
    for (int i = 0; i < 16; ++i) {
        sendBatch();
        ASSERT_EQ(link.Read(8), kNext);
    }
    sendBatch();  // 1628 records fit
    ZAFO_DVR_N_PLUS_ONE_DEVICE_INFO info{};
    for (int i = 0; i < 1700; ++i) {
        ASSERT_EQ(Next(info), 1000);
        ASSERT_EQ(info.uDevice.struKind1.wField146, i);
    }
    ASSERT_EQ(link.Read(8), kNext);
    for (int i = 0; i < 16; ++i) {
        sendBatch();
        ASSERT_EQ(link.Read(8), kNext);
    }
    sendBatch();
    EXPECT_EQ(link.Read(8, 100ms), Wire());
    EXPECT_OK(ZAFO_DVR_StopRemoteConfig(handle));
    EXPECT_EQ(link.ReadToEnd(), kEnd);
}

TEST_F(RemoteConfigTest, ResultsLandAtTheCallersOffsets) {
    const Wire kind0 = Wire(644)
                           .U16(0, 644)
                           .Put(4, Hex("0a000001"))
                           .Fill(28, 4, 1)
                           .U16(32, 2024)
                           .Put(34, Hex("0506 0708 090a"))
                           .U16(40, 2025)
                           .Text(48, "name")
                           .U32(96, 0x01020304)
                           .Fill(100, 16, 3)
                           .Text(116, "serial")
                           .U16(140, 0x0506);
    Start(6222, 0x116226)
        .SendPacket(Words({1001, 3}) + kind0 + Wire(kind0).U8(516, 1) + Wire(kind0).U8(516, 2));
    ZAFO_DVR_N_PLUS_ONE_DEVICE_INFO info;
    ASSERT_EQ(Next(info), 1000);
    EXPECT_EQ(WireOf(info), Wire(644)
                                .LittleU32(0, 644)
                                .Text(4, "10.0.0.1")
                                .Text(20, "::")
                                .Fill(148, 4, 1)
                                .LittleU16(152, 2024)
                                .Put(154, Hex("0506 0708 090a"))
                                .LittleU16(160, 2025)
                                .Text(168, "name")
                                .LittleU32(216, 0x01020304)
                                .Fill(220, 16, 3)
                                .Text(236, "serial")
                                .LittleU16(260, 0x0506));
    ASSERT_EQ(Next(info), 1000);
    EXPECT_EQ(WireOf(info), Wire(644)
                                .LittleU32(0, 644)
                                .Text(4, "10.0.0.1")
                                .Text(20, "::")
                                .Fill(148, 2, 1)
                                .LittleU16(150, 0x0101)
                                .U8(516, 1));
    ASSERT_EQ(Next(info), 1000);
    EXPECT_EQ(WireOf(info), Wire(644).LittleU32(0, 644).U8(516, 2));
    EXPECT_OK(ZAFO_DVR_StopRemoteConfig(handle));

    Start(6229, 0x116223)
        .SendPacket(Words({1001, 1}) + Wire(84).U16(0, 84).Words(4, {1, 2, 3, 4}).Text(20, "fc"));
    ZAFO_DVR_FC_INFO fc;
    ASSERT_EQ(Next(fc), 1000);
    EXPECT_EQ(
        WireOf(fc),
        Wire(84).LittleU32(0, 84).LittleU32(4, 1).LittleU32(8, 2).LittleU32(12, 3).LittleU32(16, 4).Text(
            20, "fc"));
    EXPECT_OK(ZAFO_DVR_StopRemoteConfig(handle));
}

TEST_F(RemoteConfigTest, ReportsReachTheCallback) {
    Start(2041, 0x111256).Send(Report({1001, 40}) + Report({1001}) + Report({1001, 101}) + Report({1000}));
    EXPECT_EQ(calls.Next(), Call(1, WireOf(40u)));
    EXPECT_EQ(calls.Next(), Call(0, WireOf(1002u)));
    EXPECT_EQ(calls.Next(), Call(0, WireOf(1000u)));

    Start(3370, 0x113408, Wire(68)).Send(Report({1}) + Report({2, 77}));
    EXPECT_EQ(calls.Next(), Call(2, WireOf(77u)));

    Start(6023, 0x11601e, {}, ByValue)
        .Send(Packet(Words({1001, 1}) + Wire(72).U32(36, 4)) + Report({1001, 1}));
    EXPECT_EQ(calls.Next(), Call(2, Wire(72).LittleU32(0, 72).LittleU32(36, 4)));
    EXPECT_EQ(calls.Next(), Call(0, Words({1002})));

    Start(6203, 0x116015, Wire(4), ByValue).Send(Report({602}) + Report({604}));
    EXPECT_EQ(calls.Next(), Call(0, Words({3})));
    EXPECT_EQ(calls.Next(), Call(0, Words({5})));

    Start(6212, 0x116212).Send(Report({1008}) + Report({1009}));
    EXPECT_BECOMES(State(), 1009u);
}

TEST_F(RemoteConfigTest, FixedStartsHaveCallbacksOfTheirOwn) {
    device.Hold(0x116202);
    auto camera = WithSize<ZAFO_DVR_ACCESS_CAMERA_INFO>();
    camera.dwChannel = 1;
    const auto onState = [](int32_t, uint32_t state, void* context)
                             ZAFO_CALL { ByPointer(state, nullptr, 0, context); };
    Valid(ZAFO_DVR_SetAccessCameraInfo(user, 3, &camera, onState, &calls));
    auto& link = device.WaitForLink(0x116202);
    EXPECT_EQ(link.FirstRequest().body, Wire(72).Words(0, {3, 68}).LittleU32(44, 1));
    link.Send(Report({502}));
    link.HangUp();
    EXPECT_EQ(calls.Next().first, 3u);
    EXPECT_EQ(calls.Next().first, 2u);

    device.Hold(0x1118a5);
    ZAFO_DVR_VEHICLE_GPS_COND cond{.dwMode = 1};
    cond.uWhen.struMoment.struTime = {2020, 2, 3, 4, 5, 6};
    const auto onGps = [](int32_t, uint32_t type, const void* data, uint32_t length, void* context)
                           ZAFO_CALL { ByPointer(type, data, length, context); };
    Valid(ZAFO_DVR_GetVehicleGpsInfo(user, &cond, onGps, &calls));
    auto& gps = device.WaitForLink(0x1118a5);
    EXPECT_EQ(gps.FirstRequest().body, Wire(132).Words(0, {1, 2020, 2, 3, 4, 5, 6}));
    gps.Send(Report({25}) + Packet(Words({20, 1}) + Wire(68).U32(32, 2020)) + Report({70}));
    EXPECT_EQ(calls.Next(), Call(0, {}));
    EXPECT_EQ(calls.Next(), Call(1, Wire(68).LittleU32(32, 2020)));
    EXPECT_EQ(calls.Next(), Call(2, {}));
}

TEST_F(RemoteConfigTest, DataGoesBothWaysUntilAStopEndsAStalledSend) {
    auto& link = Start(5080, 0x115075);
    EXPECT_OK(ZAFO_DVR_SendRemoteConfig(handle, 9, "ping", 4));
    EXPECT_EQ(link.Read(4), Text("ping"));
    link.SendPacket(Words({1001}) + Text("pong"));
    EXPECT_EQ(calls.Next(), Call(2, Text("pong")));

    auto sending = std::async(std::launch::async, [&] {
        const Wire data(64 << 20);
        EXPECT_FAILS(ZAFO_DVR_SendRemoteConfig(handle, 0, data.data(), data.Size32()), 8);
    });
    link.Read(1);
    EXPECT_OK(ZAFO_DVR_StopRemoteConfig(handle));
}

TEST_F(RemoteConfigTest, AnUploadSendsTheFileButNotItsPath) {
    for (const Wire& file : {Pattern(100000), Wire()}) {
        auto& link =
            Start(6174, 0x11628c, Wire(4868).Text(4608, FileOf(file)).Text(76, "abc").LittleU32(108, 3));
        Wire streams(4608);
        for (size_t at = 0; at < streams.size(); at += 72) {
            streams.U32(at, 72);
        }
        EXPECT_EQ(link.FirstRequest().body, streams.Text(76, "abc").U32(108, 3));
        EXPECT_EQ(link.Read(file.size() + 4), Packet(file));
        link.SendPacket(Words({1002}) + Wire(6656).U16(104 + 72, 5));
        const Call verdict = calls.Next();
        EXPECT_EQ(verdict.first, 1002u);
        EXPECT_EQ(verdict.second.LittleU16At(104 + 72), 5);
    }
    for (const auto& [status, reported] : {std::pair{1000, 1000u}, {1002, 1003}, {1005, 1005}, {7, 1003}}) {
        Start(6172, 0x11628a, Wire(292).Text(0, FileOf(Pattern(9)))).Send(Report({status}));
        EXPECT_EQ(calls.Next(), Call(reported, {}));
    }
}

}  // namespace
}  // namespace quorvex::test
