// A failing export always leaves an error: a device that refuses with a status that stands for no
// error of its own must not read as "no error" on any family's road.
#include <quorvex/quorvex.h>

#include <functional>

#include "base/error/LastError.h"
#include "support/DeviceTest.h"
#include "support/TempFolder.h"

namespace quorvex::test {
namespace {

class FailureError : public DeviceTest {
protected:
    // A call with its result already read as "it failed".
    struct Row {
        const char* name;
        std::function<bool()> fails;
    };

    static bool NoHandle(int32_t handle) { return handle == ZAFO_INVALID_HANDLE; }

    std::vector<Row> Rows() {
        return {
            {"GetDVRConfig",
             [&] {
                 return !ZAFO_DVR_GetDVRConfig(user, ZAFO_CFG_GET_NETWORK, 0, &m_network, sizeof m_network,
                                               &m_returned);
             }},
            {"GetDeviceConfig",
             [&] {
                 return !ZAFO_DVR_GetDeviceConfig(user, ZAFO_CFG_GET_STREAM_RECORD_STATUS, 1, &m_stream,
                                                  sizeof m_stream, m_statuses, &m_recording,
                                                  sizeof m_recording);
             }},
            {"SetConfigFile_EX", [&] { return !ZAFO_DVR_SetConfigFile_EX(user, m_bytes, sizeof m_bytes); }},
            {"MakeKeyFrame", [&] { return !ZAFO_DVR_MakeKeyFrame(user, 1); }},
            {"RebootDVR", [&] { return !ZAFO_DVR_RebootDVR(user); }},
            {"PTZControl_Other", [&] { return !ZAFO_DVR_PTZControl_Other(user, 1, 21, 0); }},
            {"StartDVRRecord", [&] { return !ZAFO_DVR_StartDVRRecord(user, 1, 0); }},
            {"SetAlarmOut", [&] { return !ZAFO_DVR_SetAlarmOut(user, 0, 1); }},
            {"GetAlarmOut_V30", [&] { return !ZAFO_DVR_GetAlarmOut_V30(user, &m_alarmOut); }},
            {"GetDVRWorkState_V30", [&] { return !ZAFO_DVR_GetDVRWorkState_V30(user, &m_workState); }},
            {"GetArrayList", [&] { return !ZAFO_DVR_GetArrayList(user, &m_arrays); }},
            {"LockFileByName", [&] { return !ZAFO_DVR_LockFileByName(user, "ch01_0001"); }},
            {"InquestStartCDW", [&] { return !ZAFO_DVR_InquestStartCDW(user, 0); }},
            {"GetDeviceAbility",
             [&] {
                 return !ZAFO_DVR_GetDeviceAbility(user, ZAFO_ABILITY_NETWORK, nullptr, 0, m_text,
                                                   sizeof m_text);
             }},
            {"RealPlay_V40",
             [&] { return NoHandle(ZAFO_DVR_RealPlay_V40(user, &m_view, nullptr, nullptr)); }},
            {"SetupAlarmChan_V30", [&] { return NoHandle(ZAFO_DVR_SetupAlarmChan_V30(user)); }},
            {"PlayBackByName", [&] { return NoHandle(ZAFO_DVR_PlayBackByName(user, "ch01_0001", nullptr)); }},
            {"StartVoiceCom_MR_V30",
             [&] { return NoHandle(ZAFO_DVR_StartVoiceCom_MR_V30(user, 1, nullptr, nullptr)); }},
            {"SerialStart", [&] { return NoHandle(ZAFO_DVR_SerialStart(user, 2, nullptr, nullptr)); }},
            {"MatrixStartPassiveDecode",
             [&] { return NoHandle(ZAFO_DVR_MatrixStartPassiveDecode(user, 1, &m_passive)); }},
            {"GetFileByName",
             [&] {
                 return NoHandle(ZAFO_DVR_GetFileByName(user, "ch01_0001", (m_folder.Path() + "/f").c_str()));
             }},
        };
    }

    TempFolder m_folder;
    ZAFO_DVR_NET_CFG m_network{};
    ZAFO_DVR_STREAM_INFO m_stream{sizeof(ZAFO_DVR_STREAM_INFO), "gate", 1};
    ZAFO_DVR_STREAM_RECORD_STATUS m_recording{};
    uint32_t m_statuses[1]{};
    uint32_t m_returned = 0;
    uint8_t m_bytes[64]{};
    char m_text[4096]{};
    ZAFO_DVR_ALARMOUT_STATUS_V30 m_alarmOut{};
    ZAFO_DVR_WORKSTATE_V30 m_workState{};
    ZAFO_DVR_ARRAY_LIST m_arrays{sizeof(ZAFO_DVR_ARRAY_LIST)};
    ZAFO_DVR_LIVEVIEW_INFO m_view{.lChannel = 1, .dwBlocking = 1};
    ZAFO_DVR_PASSIVE_DECODE_PARAM m_passive{.wPort = 9000, .struSource = {"10.1.2.3"}, .byStreamMode = 2};
};

TEST_F(FailureError, EveryFamilyFailsWithAnErrorWhenTheDeviceGivesNone) {
    for (const uint32_t status : {0u, 39u, 100u}) {
        device.OnUnknown(sim::Answer(status));
        for (const Row& row : Rows()) {
            SCOPED_TRACE(testing::Message() << row.name << ", status " << status);
            device.ClearRequests();
            SetLastError(ZAFO_ERR_NONE);
            EXPECT_TRUE(row.fails());
            EXPECT_NE(ZAFO_DVR_GetLastError(), static_cast<uint32_t>(ZAFO_ERR_NONE));
            EXPECT_FALSE(device.Requests().empty()) << "the call must reach the device";
        }
    }
}

// The exports that hand their returned length to the command runner learn it after a failure too: what the
// device announced when the buffer is too small, so that the caller learns the size it needs, else the 0
// bytes received.
TEST_F(FailureError, TheReturnedLengthIsWrittenAfterAFailureToo) {
    constexpr uint32_t kUnwritten = 0xEEEEEEEE;
    constexpr uint32_t kRoom = 50;
    uint8_t room[kRoom];
    uint32_t length = kUnwritten;
    const ZAFO_DVR_JPEG_PARAM jpeg{};
    const ZAFO_DVR_MATRIX_CONFIG_FILE_ID file{};
    uint8_t trunkItems[sizeof(ZAFO_DVR_TRUNK_LIST_ITEM)];
    ZAFO_DVR_MATRIX_LIST trunks{};
    const struct {
        const char* name;
        uint32_t command;
        bool intoRoom;  // else the length alone is asked for
        std::function<ZAFO_BOOL()> call;
    } rows[] = {
        {"GetConfigFile_V30", 0x20A00, true,
         [&] { return ZAFO_DVR_GetConfigFile_V30(user, room, kRoom, &length); }},
        {"GetConfigFile_V30 length", 0x20A00, false,
         [&] { return ZAFO_DVR_GetConfigFile_V30(user, nullptr, 0, &length); }},
        {"CustomConfig", 0x215000, true,
         [&] { return ZAFO_DVR_CustomConfig(user, 1, room, 0, room, kRoom, &length); }},
        {"CaptureJPEGPicture_NEW", 0x30009, true,
         [&] { return ZAFO_DVR_CaptureJPEGPicture_NEW(user, 1, &jpeg, room, kRoom, &length); }},
        {"MatrixGetConfigFile", 0x1111EC, true,
         [&] { return ZAFO_DVR_MatrixGetConfigFile(user, &file, room, kRoom, &length); }},
        {"MatrixGetConfigFile length", 0x1111EC, false,
         [&] { return ZAFO_DVR_MatrixGetConfigFile(user, &file, nullptr, 0, &length); }},
        {"GetTrunkListInfo", 0x11190C, false,
         [&] {
             trunks = {.pItems = trunkItems, .dwItemsSize = sizeof trunkItems};
             return ZAFO_DVR_GetTrunkListInfo(user, 1, 2, &trunks, &length);
         }},
        {"GetTrunkListInfo length", 0x11190C, false,
         [&] {
             trunks = {};
             return ZAFO_DVR_GetTrunkListInfo(user, 1, 2, &trunks, &length);
         }},
    };
    const struct {
        const char* name;
        sim::Handler answer;
        uint32_t length;
    } answers[] = {
        {"a reply larger than the room", sim::Answer(Pattern(2 * kRoom)), 2 * kRoom},
        {"status 13", sim::Answer(13), 0},
        {"status 23", sim::Answer(23), 0},
        {"a closed link", sim::HangUp(), 0},
    };
    for (const auto& row : rows) {
        for (const auto& answer : answers) {
            if (!row.intoRoom && answer.length > 0) continue;
            SCOPED_TRACE(testing::Message() << row.name << ", " << answer.name);
            device.On(row.command, answer.answer);
            length = kUnwritten;
            EXPECT_FALSE(row.call());
            EXPECT_EQ(length, answer.length);
        }
    }
}

// A few exports leave the caller's last error as it was when they succeed, although the device's answer
// cleared it.
TEST_F(FailureError, TheSuccessesThatKeepTheCallersErrorKeepIt) {
    for (const uint32_t command : {0x30114, 0x30115, 0x30118, 0x30119})
        device.Reply(command, sim::Wire(4));
    device.Reply(0x1110B6, sim::Wire());
    device.Reply(0x40543, sim::Wire(72).U32(0, 72));
    device.Reply(0x111908, sim::Wire(56).U32(0, 56));
    device.Reply(0x11190C, sim::Wire(20));
    ZAFO_DVR_LOCK_TIME_COND file{.dwSize = sizeof file};
    ZAFO_DVR_LOCK_STREAM_COND stream{.dwSize = sizeof stream};
    ZAFO_DVR_LOCK_TIME_RANGE range{.dwSize = sizeof range};
    const ZAFO_DVR_CONTINUOUS_SHOOT shoot{sizeof shoot};
    ZAFO_DVR_MATRIX_DEC_CHAN_CFG channel{};
    ZAFO_DVR_MATRIX_SCENE_CFG scene{.dwSize = sizeof scene};
    ZAFO_DVR_MATRIX_LIST trunks{};
    uint32_t length = 0;
    const Row rows[] = {
        {"LockFileByTime", [&] { return !ZAFO_DVR_LockFileByTime(user, &file, &range); }},
        {"UnlockFileByTime", [&] { return !ZAFO_DVR_UnlockFileByTime(user, &file, &range); }},
        {"LockStreamFileByTime", [&] { return !ZAFO_DVR_LockStreamFileByTime(user, &stream, &range); }},
        {"UnlockStreamFileByTime", [&] { return !ZAFO_DVR_UnlockStreamFileByTime(user, &stream, &range); }},
        {"ContinuousShoot", [&] { return !ZAFO_DVR_ContinuousShoot(user, &shoot); }},
        {"MatrixGetDecChanCfg", [&] { return !ZAFO_DVR_MatrixGetDecChanCfg(user, 1, &channel); }},
        {"MatrixGetSceneCfg", [&] { return !ZAFO_DVR_MatrixGetSceneCfg(user, 1, &scene); }},
        {"GetTrunkListInfo", [&] { return !ZAFO_DVR_GetTrunkListInfo(user, 1, 2, &trunks, &length); }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        device.ClearRequests();
        SetLastError(ZAFO_ERR_NOT_LOGGED_IN);
        EXPECT_FALSE(row.fails());
        EXPECT_EQ(ZAFO_DVR_GetLastError(), static_cast<uint32_t>(ZAFO_ERR_NOT_LOGGED_IN));
        EXPECT_FALSE(device.Requests().empty()) << "the call must reach the device";
    }
}

// The failures whose rule sets no error of their own keep the caller's, also when that is none; the frame
// lets only these fail without an error.
TEST_F(FailureError, OnlyTheFailuresWithoutAnErrorOfTheirOwnKeepTheCallersNone) {
    const ZAFO_DVR_TIME_WORDS from{2020, 1, 2, 3, 4, 5};
    const ZAFO_DVR_TIME_WORDS to{2020, 1, 2, 4, 4, 5};
    device.Hold(0x30102, sim::Wire(28).U32(0, 1000).U32(4, 0x80000000).U32(24, 40));
    const int32_t download = ZAFO_DVR_GetFileByTime(user, 3, &from, &to, (m_folder.Path() + "/f").c_str());
    ASSERT_NE(download, ZAFO_INVALID_HANDLE);
    ASSERT_OK(ZAFO_DVR_StopPlayBackSave(download));
    const uint32_t input = 1;
    const Row rows[] = {
        {"StartRealStream",
         [&] { return NoHandle(ZAFO_DVR_StartRealStream(user, &input, nullptr, nullptr)); }},
        {"StopPlayBackSave", [&] { return !ZAFO_DVR_StopPlayBackSave(download); }},
        {"StopGetFile", [&] { return !ZAFO_DVR_StopGetFile(download); }},
        {"StartRemoteConfig",
         [&] {
             return NoHandle(ZAFO_DVR_StartRemoteConfig(user, ZAFO_REMOTE_JOB_2041, &input, sizeof input,
                                                        nullptr, nullptr));
         }},
    };
    for (const uint32_t before : {uint32_t{ZAFO_ERR_NONE}, uint32_t{ZAFO_ERR_NOT_LOGGED_IN}}) {
        for (const Row& row : rows) {
            SCOPED_TRACE(testing::Message() << row.name << ", error " << before << " before");
            SetLastError(before);
            EXPECT_TRUE(row.fails());
            EXPECT_EQ(ZAFO_DVR_GetLastError(), before);
        }
    }
    EXPECT_OK(ZAFO_DVR_StopPlayBack(download));
}

}  // namespace
}  // namespace quorvex::test
