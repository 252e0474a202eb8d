// Exports whose own checks, and the conversion of the caller's record, come before the user's.
#include <quorvex/quorvex.h>

#include <functional>

#include "support/DeviceTest.h"

namespace quorvex::test {
namespace {

using CheckOrder = DeviceTest;

TEST_F(CheckOrder, ABadArgumentOutweighsAnUnknownUser) {
    const ZAFO_DVR_DIAL_COND cond{};
    ZAFO_DVR_DIAL_PARAM dial{.dwSize = sizeof dial - 1};
    const ZAFO_DVR_TIME_COMPACT time{};
    ZAFO_DVR_SMS_LIST withoutItems{};
    ZAFO_DVR_PTZ_POSITION position{};
    ZAFO_DVR_POSITION_RULE rule{};
    rule.struRules.struRule[0].struRectPair.struRect[1].fWidth = -1;
    uint32_t word = 0;
    float measure = 0;
    ZAFO_VCA_RECT rect{};
    ZAFO_VCA_CALIBRATION_SAMPLE sample{};
    const FRAME_FORMAT_RECORD format{.dwSize = sizeof format + 1};
    ZAFO_DVR_RTSP_CFG rtsp{.dwSize = sizeof rtsp - 1};
    const ZAFO_DVR_RECORD_SPAN_COND span{.dwSize = sizeof span + 4};
    ZAFO_DVR_RECORD_SPAN spanResult{};
    const ZAFO_DVR_OPERATE_USER operatorUser{.dwSize = 100};
    ZAFO_DVR_REPORT_MODE modes[2]{};

    using Call = std::function<ZAFO_BOOL(int32_t)>;
    const std::tuple<const char*, Call, uint32_t> cases[] = {
        {"GetDialParam", [&](int32_t u) { return ZAFO_DVR_GetDialParam(u, &cond, nullptr); }, 17},
        {"SetDialParam", [&](int32_t u) { return ZAFO_DVR_SetDialParam(u, &cond, &dial); }, 17},
        {"GetSmsListInfo",
         [&](int32_t u) { return ZAFO_DVR_GetSmsListInfo(u, nullptr, &time, &withoutItems); }, 17},
        {"GetSmsListInfo items",
         [&](int32_t u) { return ZAFO_DVR_GetSmsListInfo(u, &time, &time, &withoutItems); }, 17},
        {"SendSms", [&](int32_t u) { return ZAFO_DVR_SendSms(u, nullptr); }, 17},
        {"GetSmsContent", [&](int32_t u) { return ZAFO_DVR_GetSmsContent(u, 1, nullptr); }, 17},
        {"SpringJPEGPicture", [&](int32_t u) { return ZAFO_DVR_SpringJPEGPicture(u, 1, nullptr); }, 17},

        {"GetPtzPosition", [&](int32_t u) { return ZAFO_DVR_GetPtzPosition(u, 1, 256, &position); }, 17},
        {"SetPtzPosition", [&](int32_t u) { return ZAFO_DVR_SetPtzPosition(u, 1, -1, &position); }, 17},
        {"GetPatrolTrack", [&](int32_t u) { return ZAFO_DVR_GetPatrolTrack(u, 1, 0, nullptr); }, 17},
        {"SetPatrolTrack", [&](int32_t u) { return ZAFO_DVR_SetPatrolTrack(u, 1, 0, nullptr); }, 17},
        {"GetPositionLimitAngle", [&](int32_t u) { return ZAFO_DVR_GetPositionLimitAngle(u, 1, 0, nullptr); },
         17},
        {"SetPositionLimitAngle", [&](int32_t u) { return ZAFO_DVR_SetPositionLimitAngle(u, 1, 0, nullptr); },
         17},
        {"GetPatrolLimitAngle", [&](int32_t u) { return ZAFO_DVR_GetPatrolLimitAngle(u, 1, 0, nullptr); },
         17},
        {"SetPatrolLimitAngle", [&](int32_t u) { return ZAFO_DVR_SetPatrolLimitAngle(u, 1, 0, nullptr); },
         17},
        {"GetPositionRule", [&](int32_t u) { return ZAFO_DVR_GetPositionRule(u, 1, 0, nullptr); }, 17},
        {"SetPositionRule", [&](int32_t u) { return ZAFO_DVR_SetPositionRule(u, 1, 0, nullptr); }, 17},
        {"SetPositionRule refused", [&](int32_t u) { return ZAFO_DVR_SetPositionRule(u, 1, 0, &rule); }, 6},
        {"GetPositionRule_V41", [&](int32_t u) { return ZAFO_DVR_GetPositionRule_V41(u, 1, 0, nullptr); },
         17},
        {"SetPositionRule_V41", [&](int32_t u) { return ZAFO_DVR_SetPositionRule_V41(u, 1, 0, nullptr); },
         17},

        {"GetTrackMode", [&](int32_t u) { return ZAFO_DVR_GetTrackMode(u, 1, nullptr); }, 17},
        {"SetTrackMode", [&](int32_t u) { return ZAFO_DVR_SetTrackMode(u, 1, nullptr); }, 17},
        {"GetVCADrawMode", [&](int32_t u) { return ZAFO_DVR_GetVCADrawMode(u, 1, nullptr); }, 17},
        {"SetVCADrawMode", [&](int32_t u) { return ZAFO_DVR_SetVCADrawMode(u, 1, nullptr); }, 17},
        {"GetBehaviorParamKey", [&](int32_t u) { return ZAFO_DVR_GetBehaviorParamKey(u, 1, 2, nullptr); },
         17},
        {"GetSceneMode", [&](int32_t u) { return ZAFO_DVR_GetSceneMode(u, 1, nullptr); }, 17},
        {"GetVCAVersion", [&](int32_t u) { return ZAFO_DVR_GetVCAVersion(u, 1, nullptr); }, 17},
        {"VerifyCalibration",
         [&](int32_t u) { return ZAFO_DVR_VerifyCalibration(u, 1, 1, &word, 0, &measure, sizeof measure); },
         17},
        {"VerifyCalibration mode",
         [&](int32_t u) { return ZAFO_DVR_VerifyCalibration(u, 4, 1, &word, 4, &measure, sizeof measure); },
         17},
        {"VerifyCalibration input",
         [&](int32_t u) { return ZAFO_DVR_VerifyCalibration(u, 1, 1, &word, 4, &rect, sizeof rect); }, 17},
        {"VerifyCalibration output",
         [&](int32_t u) { return ZAFO_DVR_VerifyCalibration(u, 2, 1, &sample, sizeof sample, &measure, 2); },
         17},

        {"GetArrayList", [&](int32_t u) { return ZAFO_DVR_GetArrayList(u, nullptr); }, 17},
        {"GetPDList", [&](int32_t u) { return ZAFO_DVR_GetPDList(u, nullptr); }, 17},
        {"GetVDList", [&](int32_t u) { return ZAFO_DVR_GetVDList(u, nullptr); }, 17},
        {"CreateVD", [&](int32_t u) { return ZAFO_DVR_CreateVD(u, nullptr); }, 17},
        {"SetSpareDisk", [&](int32_t u) { return ZAFO_DVR_SetSpareDisk(u, nullptr); }, 17},
        {"CreateVDEx", [&](int32_t u) { return ZAFO_DVR_CreateVDEx(u, nullptr); }, 17},

        {"ClientGetframeformat", [&](int32_t u) { return ZAFO_DVR_ClientGetframeformat(u, nullptr); }, 17},
        {"ClientSetframeformat", [&](int32_t u) { return ZAFO_DVR_ClientSetframeformat(u, &format); }, 17},
        {"ClientGetframeformat_V30", [&](int32_t u) { return ZAFO_DVR_ClientGetframeformat_V30(u, nullptr); },
         17},
        {"ClientSetframeformat_V30", [&](int32_t u) { return ZAFO_DVR_ClientSetframeformat_V30(u, nullptr); },
         17},
        {"GetAtmFrameFormat_V30", [&](int32_t u) { return ZAFO_DVR_GetAtmFrameFormat_V30(u, 1, nullptr); },
         17},
        {"SetAtmFrameFormat_V30", [&](int32_t u) { return ZAFO_DVR_SetAtmFrameFormat_V30(u, 1, nullptr); },
         17},
        {"GetATMPortCFG", [&](int32_t u) { return ZAFO_DVR_GetATMPortCFG(u, nullptr); }, 17},
        {"SetATMPortCFG", [&](int32_t u) { return ZAFO_DVR_SetATMPortCFG(u, 0); }, 17},

        {"GetScaleCFG", [&](int32_t u) { return ZAFO_DVR_GetScaleCFG(u, nullptr); }, 17},
        {"GetRtspConfig", [&](int32_t u) { return ZAFO_DVR_GetRtspConfig(u, 0, &rtsp, sizeof rtsp - 1); },
         17},
        {"SetRtspConfig", [&](int32_t u) { return ZAFO_DVR_SetRtspConfig(u, 0, &rtsp, sizeof rtsp); }, 17},
        {"DelRecordLabel", [&](int32_t u) { return ZAFO_DVR_DelRecordLabel(u, nullptr); }, 17},
        {"ModifyRecordLabel", [&](int32_t u) { return ZAFO_DVR_ModifyRecordLabel(u, nullptr); }, 17},
        {"InquiryRecordTimeSpan",
         [&](int32_t u) { return ZAFO_DVR_InquiryRecordTimeSpan(u, 1, &span, &spanResult); }, 17},

        {"GetDiskList", [&](int32_t u) { return ZAFO_DVR_GetDiskList(u, nullptr); }, 17},
        {"GetFendoInfoList", [&](int32_t u) { return ZAFO_DVR_GetFendoInfoList(u, nullptr); }, 17},
        {"UpdateFendoInfo", [&](int32_t u) { return ZAFO_DVR_UpdateFendoInfo(u, nullptr, nullptr); }, 17},
        {"GetUpnpNatState", [&](int32_t u) { return ZAFO_DVR_GetUpnpNatState(u, nullptr); }, 17},

        {"SetAirCondition", [&](int32_t u) { return ZAFO_DVR_SetAirCondition(u, 1, nullptr); }, 17},
        {"GetBatteryVoltage", [&](int32_t u) { return ZAFO_DVR_GetBatteryVoltage(u, nullptr); }, 17},
        {"GetDeviceTypeList", [&](int32_t u) { return ZAFO_DVR_GetDeviceTypeList(u, nullptr); }, 17},
        {"GetDeviceProtoList", [&](int32_t u) { return ZAFO_DVR_GetDeviceProtoList(u, 1, nullptr); }, 17},
        {"GetAlarmDeviceUser", [&](int32_t u) { return ZAFO_DVR_GetAlarmDeviceUser(u, 1, nullptr); }, 17},
        {"SetAlarmDeviceUser", [&](int32_t u) { return ZAFO_DVR_SetAlarmDeviceUser(u, 1, nullptr); }, 17},
        {"GetKeyboardUser", [&](int32_t u) { return ZAFO_DVR_GetKeyboardUser(u, 1, nullptr); }, 17},
        {"SetKeyboardUser", [&](int32_t u) { return ZAFO_DVR_SetKeyboardUser(u, 1, nullptr); }, 17},
        {"GetOperateUser", [&](int32_t u) { return ZAFO_DVR_GetOperateUser(u, 1, nullptr); }, 17},
        {"SetOperateUser", [&](int32_t u) { return ZAFO_DVR_SetOperateUser(u, 1, &operatorUser); }, 17},
        {"AlarmHostGetReportMode", [&](int32_t u) { return ZAFO_DVR_AlarmHostGetReportMode(u, nullptr, 44); },
         17},
        {"AlarmHostSetReportMode",
         [&](int32_t u) { return ZAFO_DVR_AlarmHostSetReportMode(u, 2, modes, sizeof modes + 2); }, 17},

        {"GetRemoteConfigState", [&](int32_t) { return ZAFO_DVR_GetRemoteConfigState(-1, &word); }, 17},
    };
    for (const auto& [name, call, error] : cases) {
        EXPECT_FAILS(call(user + 1), error) << name;
        EXPECT_FAILS(call(user), error) << name;
    }
    EXPECT_TRUE(device.Commands().empty());
}

}  // namespace
}  // namespace quorvex::test
