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

}  // namespace
}  // namespace quorvex::test
