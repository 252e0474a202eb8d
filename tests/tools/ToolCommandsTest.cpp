#include <quorvex/tools.h>

#include <cstring>

#include "support/CommandCases.h"
#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using ToolCommandsTest = DeviceTest;

// The members whose request is their command and a few words.
std::vector<CommandCase> PlainActions() {
    return {
        {0x10200, {}, ZAFO_DVR_TestDVRAlive},
        {0x30A00, {}, ZAFO_DVR_ShutDownDVR},
        {0x30800, {}, ZAFO_DVR_SaveConfig},
        {0x30700, {}, ZAFO_DVR_RestoreConfig},
        {0x90005, {}, ZAFO_DVR_StartPanelKey},
        {0x90006, {}, ZAFO_DVR_StopPanelKey},
        {0x111060, {}, ZAFO_DVR_LockPanel},
        {0x111061, {}, ZAFO_DVR_UnLockPanel},
        {0x90300, {}, ZAFO_DVR_DoorBellControl},
        {0x111210, {}, ZAFO_DVR_ShutterCompensation},
        {0x3030B, {}, ZAFO_DVR_StopLocDisplayPlay},
        {0x3030C, Hex("01020304"), [](int32_t u) { return ZAFO_DVR_ClickKey(u, 0x01020304); }},
        {0x30300, Hex("0a0b0c0d"), [](int32_t u) { return ZAFO_DVR_Preview(u, 0x0a0b0c0d); }},
        {0x3030D, Hex("0a0b0c0e"), [](int32_t u) { return ZAFO_DVR_PreviewOne(u, 0x0a0b0c0e); }},
        {0x30301, Text("clip.mp4"),
         [](int32_t u) { return ZAFO_DVR_PlayBackByNameLocDisplay(u, "clip.mp4"); }},
        {0x30303, {}, [](int32_t u) { return ZAFO_DVR_PlayControlLocDisplay(u, 5); }},
        {0x30304, {}, [](int32_t u) { return ZAFO_DVR_PlayControlLocDisplay(u, 6); }},
        {0x30305, {}, [](int32_t u) { return ZAFO_DVR_PlayControlLocDisplay(u, 8); }},
        {0x30308, {}, [](int32_t u) { return ZAFO_DVR_PlayControlLocDisplay(u, 18); }},
        {0x30307, {}, [](int32_t u) { return ZAFO_DVR_PlayControlLocDisplay(u, 19); }},
        {0x30D00, Hex("00000003 00000102"), [](int32_t u) { return ZAFO_DVR_StartDVRRecord(u, 3, 0x102); }},
        {0x30D01, Hex("00000003"), [](int32_t u) { return ZAFO_DVR_StopDVRRecord(u, 3); }},
        {0x113004, Hex("00000021"), [](int32_t u) { return ZAFO_DVR_ResetLens(u, 0x21); }},
        {0x113003, Hex("00000022"), [](int32_t u) { return ZAFO_DVR_FocusOnePush(u, 0x22); }},
        {0x140005, Hex("00000023"), [](int32_t u) { return ZAFO_DVR_ClearHistoricData(u, 0x23); }},
    };
}

TEST_F(ToolCommandsTest, EachActionSendsItsCommandAndWords) {
    ExpectCommandCases(device, user, PlainActions());
}

TEST_F(ToolCommandsTest, AnActionNeedsALoggedInUser) {
    for (const auto& action : PlainActions())
        EXPECT_FAILS(action.call(user + 1), ZAFO_ERR_NOT_LOGGED_IN);
    EXPECT_TRUE(device.Commands().empty());
}

TEST_F(ToolCommandsTest, RepliesAreTurnedIntoTheCallersRecords) {
    ZAFO_DVR_ALARMOUT_STATUS outputs;
    std::memset(&outputs, 0xee, sizeof outputs);
    device.Reply(0x30402, Hex("8000000a"));
    EXPECT_OK(ZAFO_DVR_GetAlarmOut(user, &outputs));
    EXPECT_EQ(WireOf(outputs), Hex("00010001"));
    EXPECT_EQ(device.LastRequest(0x30402).body, Wire());

    ZAFO_DVR_HISTORIC_DATA_INFO info;
    std::memset(&info, 0xee, sizeof info);
    device.Reply(0x140003, Words({7, 9, 1, 1, 1, 1}));
    EXPECT_OK(ZAFO_DVR_GetHistoricDataInfo(user, 5, &info));
    EXPECT_EQ(WireOf(info), Wire().LittleU32(0, 24).LittleU32(4, 9).Fill(8, 16, 0));
    EXPECT_EQ(device.LastRequest(0x140003).body, Words({5}));

    const ZAFO_DVR_JPEG_PARAM jpeg{0x0102, 0x0304};
    Wire picture(8, 0xee);
    uint32_t length = 0;
    device.Reply(0x30009, Text("jpeg"));
    EXPECT_OK(ZAFO_DVR_CaptureJPEGPicture_NEW(user, 6, &jpeg, picture.data(), picture.Size32(), &length));
    EXPECT_EQ(device.LastRequest(0x30009).body, Hex("00000006 0102 0304"));
    EXPECT_EQ(length, 4u);
    EXPECT_EQ(picture, Text("jpeg") + Wire(4, 0xee));
    EXPECT_OK(ZAFO_DVR_CaptureJPEGPicture_NEW(user, 6, &jpeg, picture.data(), picture.Size32(), nullptr));
    EXPECT_FAILS(ZAFO_DVR_CaptureJPEGPicture_NEW(user, 6, &jpeg, picture.data(), 3, &length),
                 ZAFO_ERR_BUFFER_TOO_SMALL);
}

TEST_F(ToolCommandsTest, MissingArgumentsSendNothing) {
    const ZAFO_DVR_JPEG_PARAM jpeg{};
    const ZAFO_DVR_TIME_WORDS start{2020, 1, 2, 3, 4, 5};
    const ZAFO_DVR_TIME_WORDS earlier{2020, 1, 2, 3, 4, 4};
    uint8_t buffer[4];
    uint32_t length = 0;
    for (const auto& call : std::initializer_list<std::function<ZAFO_BOOL()>>{
             [&] { return ZAFO_DVR_PlayBackByNameLocDisplay(user, nullptr); },
             [&] { return ZAFO_DVR_PlayBackByTimeLocDisplay(user, 1, &start, &earlier); },
             [&] { return ZAFO_DVR_StartManualRecord(user, nullptr); },
             [&] { return ZAFO_DVR_StopManualRecord(user, nullptr); },
             [&] { return ZAFO_DVR_GetAlarmOut(user, nullptr); },
             [&] { return ZAFO_DVR_GetAlarmOut_V30(user, nullptr); },
             [&] { return ZAFO_VPD_SetShutter(user, 1, nullptr); },
             [&] { return ZAFO_DVR_ContinuousShoot(user, nullptr); },
             [&] { return ZAFO_VPD_SendPicture(user, 1, nullptr, 2, 3); },
             [&] { return ZAFO_DVR_GetHistoricDataInfo(user, 1, nullptr); },
             [&] { return ZAFO_DVR_CaptureJPEGPicture_NEW(user, 1, nullptr, buffer, 4, &length); },
             [&] { return ZAFO_DVR_CaptureJPEGPicture_NEW(user, 1, &jpeg, nullptr, 4, &length); },
             [&] { return ZAFO_DVR_CaptureJPEGPicture_NEW(user, 1, &jpeg, buffer, 0, &length); },
             [&] { return ZAFO_DVR_CaptureJPEGPicture(user, 1, &jpeg, nullptr); },
         }) {
        EXPECT_FAILS(call(), ZAFO_ERR_PARAMETER);
    }
    EXPECT_TRUE(device.Commands().empty());
}

TEST_F(ToolCommandsTest, TheCallsWithoutAnActionSendNothing) {
    const ZAFO_DVR_TIME_WORDS time{2020, 1, 2, 3, 4, 5};
    const ZAFO_DVR_TIME_WORDS noTime{2020, 13, 2, 3, 4, 5};
    EXPECT_NO_HANDLE(ZAFO_DVR_GetBMPByTime(user, 1, &time, "a.bmp"), ZAFO_ERR_UNSUPPORTED);
    EXPECT_NO_HANDLE(ZAFO_DVR_GetBMPByTime(user, 1, &noTime, "a.bmp"), ZAFO_ERR_PARAMETER);
    EXPECT_NO_HANDLE(ZAFO_DVR_GetBMPByTime(user, 1, &time, nullptr), ZAFO_ERR_PARAMETER);
    EXPECT_EQ(ZAFO_DVR_CommandDevice(user, 0x30900, nullptr, 0), ZAFO_FALSE);
    EXPECT_EQ(ZAFO_DVR_SetSimAbilityPath(nullptr, nullptr), ZAFO_TRUE);
    EXPECT_TRUE(device.Commands().empty());
}

TEST(ToolCommands, NothingWorksBeforeTheLibraryIsInitialised) {
    const ZAFO_DVR_MANUAL_RECORD_PARAM manual{};
    for (const auto& action : PlainActions())
        EXPECT_FAILS(action.call(0), ZAFO_ERR_NOT_INITIALIZED);
    EXPECT_FAILS(ZAFO_DVR_StartManualRecord(0, &manual), ZAFO_ERR_NOT_INITIALIZED);
    EXPECT_FAILS(ZAFO_DVR_StartManualRecord(0, nullptr), ZAFO_ERR_NOT_INITIALIZED);
}

}  // namespace
}  // namespace quorvex::test
