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

        {"GetArrayList", [&](int32_t u) { return ZAFO_DVR_GetArrayList(u, nullptr); }, 17},
        {"GetPDList", [&](int32_t u) { return ZAFO_DVR_GetPDList(u, nullptr); }, 17},
        {"GetVDList", [&](int32_t u) { return ZAFO_DVR_GetVDList(u, nullptr); }, 17},
        {"CreateVD", [&](int32_t u) { return ZAFO_DVR_CreateVD(u, nullptr); }, 17},
        {"SetSpareDisk", [&](int32_t u) { return ZAFO_DVR_SetSpareDisk(u, nullptr); }, 17},
        {"CreateVDEx", [&](int32_t u) { return ZAFO_DVR_CreateVDEx(u, nullptr); }, 17},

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
