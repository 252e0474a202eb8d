#include <quorvex/tools.h>
#include <quorvex/work_state.h>

#include "base/protocol/PushModeCarrier.h"
#include "base/usercontrol/UserCtrl.h"
#include "support/DeviceTest.h"
#include "support/TempFolder.h"

namespace quorvex::test {
namespace {

class ToolsTest : public DeviceTest {};

TEST_F(ToolsTest, ActionsSendTheirCommandAndBody) {
    const ZAFO_DVR_TIME_WORDS time{2020, 1, 2, 3, 4, 5};
    const ZAFO_DVR_MANUAL_RECORD_PARAM manual{{72, "s", 2, {9}}, 3};
    const ZAFO_DVR_DEAD_PIXEL_PARAM pixel{0, 1, 2, 3, {9}};
    const ZAFO_VPD_SHUTTER shutter{1, 2, {9}};
    const ZAFO_DVR_CONTINUOUS_SHOOT shoot{40, 1, 2, {3}, {9}};
    const Wire stream = Wire(72).U32(0, 72).Text(4, "s").U32(36, 2);
    const Wire data = Pattern(16);
    const struct {
        uint32_t command;
        Wire body;
        std::function<ZAFO_BOOL()> call;
    } cases[] = {
        {0x30900, {}, [&] { return ZAFO_DVR_RebootDVR(user); }},
        {0x30306, {}, [&] { return ZAFO_DVR_PlayControlLocDisplay(user, 7); }},
        {0x30401, Words({2, 1}), [&] { return ZAFO_DVR_SetAlarmOut(user, 2, 1); }},
        {0x30301, Words({7, 2020, 1, 2, 3, 4, 5, 2020, 1, 2, 3, 4, 5}),
         [&] { return ZAFO_DVR_PlayBackByTimeLocDisplay(user, 7, &time, &time); }},
        {0x11601C, stream + Wire(36).U32(0, 3), [&] { return ZAFO_DVR_StartManualRecord(user, &manual); }},
        {0x11601D, stream, [&] { return ZAFO_DVR_StopManualRecord(user, &manual); }},
        {0x111211, Wire(32).Words(0, {7, 28, 1, 2, 3}),
         [&] { return ZAFO_DVR_CorrectDeadPixel(user, 7, &pixel); }},
        {0x140002, Wire(72).Words(0, {7, 1, 2}), [&] { return ZAFO_VPD_SetShutter(user, 7, &shutter); }},
        {0x1110B6, Wire(40).Words(0, {40, 0x01020003}),
         [&] { return ZAFO_DVR_ContinuousShoot(user, &shoot); }},
        {0x140008, Words({1, 2, 3, 16}) + data,
         [&] { return ZAFO_VPD_SendPicture(user, 1, data.data(), 2, 3); }},
    };
    for (const auto& c : cases) {
        device.Reply(c.command, Wire());
        EXPECT_OK(c.call());
        EXPECT_EQ(device.LastRequest(c.command).body, c.body);
    }
}

TEST_F(ToolsTest, BadArgumentsSendNothing) {
    uint32_t word = 0;
    EXPECT_FAILS(ZAFO_DVR_PlayControlLocDisplay(user, 9), 17);
    EXPECT_FAILS(ZAFO_DVR_PlayBackByTimeLocDisplay(user, 1, nullptr, nullptr), 17);
    EXPECT_FAILS(ZAFO_DVR_CorrectDeadPixel(user, 1, nullptr), 17);
    EXPECT_FAILS(ZAFO_VPD_SendPicture(user, 1, &word, 0x10000, 0x8000), 17);
    EXPECT_FAILS(ZAFO_DVR_CustomConfig(user, 1, &word, 0xFFFFFFFD, &word, 4, &word), 17);
    EXPECT_FAILS(ZAFO_DVR_GetConfigFile_V30(user, &word, 0, &word), 17);
    EXPECT_FAILS(ZAFO_DVR_SetConfigFile(user, "no/such/file"), 35);
    EXPECT_TRUE(device.Commands().empty());
}

// A user that isn't logged in shows which comes first: the arguments' error 17 or the user's 102.
TEST_F(ToolsTest, EachCallChecksItsArgumentsAndTheUserInItsOwnOrder) {
    const ZAFO_DVR_JPEG_PARAM jpeg{};
    uint32_t word = 0;
    const int32_t gone = user + 1;
    const struct {
        uint32_t error;
        std::function<ZAFO_BOOL()> call;
    } cases[] = {
        {17, [&] { return ZAFO_DVR_PlayControlLocDisplay(gone, 9); }},
        {17, [&] { return ZAFO_DVR_PlayBackByTimeLocDisplay(gone, 1, nullptr, nullptr); }},
        {17, [&] { return ZAFO_DVR_PlayBackByNameLocDisplay(gone, nullptr); }},
        {17, [&] { return ZAFO_DVR_StartManualRecord(gone, nullptr); }},
        {17, [&] { return ZAFO_DVR_GetAlarmOut(gone, nullptr); }},
        {17, [&] { return ZAFO_DVR_CaptureJPEGPicture(gone, 1, &jpeg, nullptr); }},
        {17, [&] { return ZAFO_DVR_CaptureJPEGPicture_NEW(gone, 1, &jpeg, &word, 0, &word); }},
        {17, [&] { return ZAFO_DVR_GetConfigFile_V30(gone, &word, 0, &word); }},
        {35, [&] { return ZAFO_DVR_SetConfigFile(gone, "no/such/file"); }},
        {17, [&] { return ZAFO_DVR_SetConfigFile_EX(gone, &word, 0); }},
        {17, [&] { return ZAFO_DVR_GetVcaDevWorkState(gone, nullptr); }},
        {102, [&] { return ZAFO_DVR_PlayControlLocDisplay(gone, 7); }},
        {102, [&] { return ZAFO_DVR_GetConfigFile_V30(gone, nullptr, 0, &word); }},
        {102, [&] { return ZAFO_DVR_GetAlarmOut_V30(gone, nullptr); }},
        {102, [&] { return ZAFO_DVR_CorrectDeadPixel(gone, 1, nullptr); }},
        {102, [&] { return ZAFO_DVR_CustomConfig(gone, 1, nullptr, 0, nullptr, 0, nullptr); }},
        {102, [&] { return ZAFO_DVR_GetDVRWorkState(gone, nullptr); }},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FAILS(cases[i].call(), cases[i].error);
    }
}

TEST_F(ToolsTest, AlarmOutputsByVersion) {
    device.Reply(0x111010, Wire(16).U8(11, 0x80));
    device.Reply(0x30402, Words({0x12}));
    ZAFO_DVR_ALARMOUT_STATUS_V30 status{};
    EXPECT_OK(ZAFO_DVR_GetAlarmOut_V30(user, &status));
    EXPECT_EQ(WireOf(status), Wire(96).U8(95, 1));
    Login({.version = 0x0300209B});
    EXPECT_OK(ZAFO_DVR_GetAlarmOut_V30(user, &status));
    EXPECT_EQ(WireOf(status).Slice(0, 5), Hex("0001000000"));
}

TEST_F(ToolsTest, WorkStateInEveryGeneration) {
    const auto state = std::make_unique<ZAFO_DVR_WORKSTATE_V30>();
    device.Reply(0x111070, Wire(11704).U32(584, 0x0100A8C0).U8(11568, 1).U8(11668, 2));
    EXPECT_OK(ZAFO_DVR_GetDVRWorkState_V30(user, state.get()));
    EXPECT_STREQ(state->struChannel[1].struClient[0].sIPv4, "192.168.0.1");
    EXPECT_EQ(Words({state->byAlarmOut[0], state->byFlag[0], state->byFlag[1]}), Words({1, 0, 1}));

    Login({.version = 0x010214CE});
    device.Reply(0x40000, Wire(700).U32(96, 4).U32(148, 0x0200A8C0).U32(696, 5));
    EXPECT_OK(ZAFO_DVR_GetDVRWorkState_V30(user, state.get()));
    EXPECT_STREQ(state->struChannel[1].struClient[0].sIPv4, "192.168.0.2");
    EXPECT_EQ(Words({state->struDisk[7].dwField8, state->dwField57744, state->byFlag[1]}),
              Words({4, 5, 255}));

    Login({.version = 0x010214CF});
    device.Reply(0x40000, Wire(796).U32(192, 4).U32(208, 6).U8(788, 1).U32(792, 5));
    ZAFO_DVR_WORKSTATE older;
    EXPECT_OK(ZAFO_DVR_GetDVRWorkState(user, &older));
    EXPECT_EQ(WireOf(older), Wire(796).U8(192, 4).U8(208, 6).U8(788, 1).U8(792, 5));

    ZAFO_VCA_DEV_WORKSTATUS analysis;
    device.Reply(0x111240, Wire(1000).U32(0, 1000).U32(64, 0x0A000001));
    EXPECT_OK(ZAFO_DVR_GetVcaDevWorkState(user, &analysis));
    EXPECT_STREQ(analysis.struChannel[1].struAddress.sIPv4, "10.0.0.1");
    device.Reply(0x111240, Wire(1000).U32(0, 999));
    EXPECT_FAILS(ZAFO_DVR_GetVcaDevWorkState(user, &analysis), 6);
}

TEST_F(ToolsTest, RepliesGoToFilesAndBuffers) {
    const TempFolder folder;
    const ZAFO_DVR_JPEG_PARAM jpeg{2, 3};
    for (const Wire& content : {Pattern(300), Wire()}) {
        for (const uint32_t command : {0x20A00u, 0x30009u, 0x215000u})
            device.Reply(command, content);
        EXPECT_OK(ZAFO_DVR_GetConfigFile(user, folder.Path("config").c_str()));
        EXPECT_EQ(folder.Read("config"), content);
        EXPECT_OK(ZAFO_DVR_CaptureJPEGPicture(user, 1, &jpeg, folder.Path("jpeg").c_str()));
        EXPECT_EQ(folder.Read("jpeg"), content);
        uint32_t length = 16;
        EXPECT_OK(ZAFO_DVR_GetConfigFile_V30(user, nullptr, 0, &length));
        EXPECT_EQ(length, content.size());
        Wire buffer(400);
        EXPECT_OK(ZAFO_DVR_CustomConfig(user, 5, "x", 1, buffer.data(), 400, &length));
        EXPECT_EQ(buffer.Slice(0, length), content);
    }
    EXPECT_EQ(device.LastRequest(0x30009).body, Words({1, 0x00020003}));
    EXPECT_EQ(device.LastRequest(0x215000).body, Words({5}) + Text("x"));
}

TEST_F(ToolsTest, AConfigurationIsStoredOnEitherRoad) {
    const Wire content = Pattern(300);
    const Wire announced = Words({300}) + content;
    const TempFolder folder;
    Recorder<Wire> received;
    device.On(0x20A01, [&](const sim::Request& request, sim::Connection& link) {
        link.Reply();
        received.Add(request.body + link.Read(announced.size() - request.body.size()));
        link.Reply();
    });
    EXPECT_OK(ZAFO_DVR_SetConfigFile(user, folder.Write("config", content).c_str()));
    EXPECT_EQ(received.Next(), announced);

    struct Carrier final : PushModeCarrier {
        bool SendCommandUseHeartLink(int32_t, uint32_t command, Bytes body, RECV_BUF&) override {
            request = Words({command}) + body;
            return true;
        }
        bool StopCmsWork(int32_t) override { return true; }
        Wire request;
    } carrier;
    LOGIN_RECORD record = *GetLoginRecord(user);
    record.device.pushMode = true;
    record.carrier = &carrier;
    const int32_t pushUser = *AddUser(record);
    EXPECT_OK(ZAFO_DVR_SetConfigFile_EX(pushUser, content.data(), 300));
    EXPECT_EQ(carrier.request, Words({0x20A01}) + announced);
    EXPECT_OK(ZAFO_DVR_Logout_V30(pushUser));
}

TEST_F(ToolsTest, CapturesFillTheCallersBuffersWithinTheReply) {
    const Wire reply = Wire(220).U32(0, 220).U32(44, 2).U32(60, 1) + Text("abc");
    const ZAFO_DVR_MANUAL_SNAP_COND cond{};
    Wire first(3), fourth(1);
    ZAFO_DVR_SNAP_RESULT result{};
    result.pPicture1 = first.data();
    result.pPicture4 = fourth.data();
    const auto answer = [&](const Wire& bytes) {
        device.Reply(0x1110AA, bytes);
        device.Reply(0x140004, bytes);
    };

    answer(reply + Text("surplus"));
    EXPECT_FAILS(ZAFO_DVR_GetHistoricData(user, 1, &result), 11);
    EXPECT_OK(ZAFO_DVR_ManualSnap(user, &cond, &result));
    EXPECT_EQ(first + fourth, Hex("616200 00"));
    EXPECT_EQ(result.pPicture4, fourth.data());
    answer(reply);
    EXPECT_OK(ZAFO_DVR_GetHistoricData(user, 1, &result));
    EXPECT_EQ(fourth, Text("c"));

    for (const auto& [bytes, error] :
         {std::pair(reply.Slice(0, 221), 11u), {reply.Slice(0, 100), 11u}, {Wire(220), 6u}}) {
        answer(bytes);
        EXPECT_FAILS(ZAFO_DVR_ManualSnap(user, &cond, &result), error);
    }
}

}  // namespace
}  // namespace quorvex::test
