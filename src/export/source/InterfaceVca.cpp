#include <quorvex/vca.h>

#include <array>
#include <utility>

#include "base/wire/DeviceRequest.h"
#include "export/BuiltRequest.h"
#include "export/ExportFrame.h"
#include "jorm/bytes/ByteWriter.h"
#include "module/config/vca/AnalysisCalls.h"
#include "module/config/vca/ControlRecords.h"

using namespace quorvex;

namespace {

constexpr uint32_t kGetTrackMode = 0x10004A;
constexpr uint32_t kSetTrackMode = 0x100049;
constexpr uint32_t kGetVCADrawMode = 0x100046;
constexpr uint32_t kSetVCADrawMode = 0x100045;
constexpr uint32_t kGetBehaviorParamKey = 0x10003F;
constexpr uint32_t kSetBehaviorParamKey = 0x10003E;
constexpr uint32_t kGetSceneMode = 0x1000B9;
constexpr uint32_t kSetSceneMode = 0x1000B8;
constexpr uint32_t kGetVcaVersion = 0x100034;
constexpr uint32_t kRestartLib = 0x10004F;
constexpr uint32_t kResetCounter = 0x100088;
constexpr uint32_t kGetPtzPosition = 0x100091;
constexpr uint32_t kSetPtzPosition = 0x100090;
constexpr uint32_t kGetPatrolTrack = 0x100093;
constexpr uint32_t kSetPatrolTrack = 0x100092;
constexpr uint32_t kGetPositionLimitAngle = 0x100097;
constexpr uint32_t kSetPositionLimitAngle = 0x100096;
constexpr uint32_t kGetPatrolLimitAngle = 0x100099;
constexpr uint32_t kSetPatrolLimitAngle = 0x100098;

bool CheckIndex(int32_t index) {
    return std::in_range<uint8_t>(index) ? true : Fail(ZAFO_ERR_PARAMETER);
}

std::array<uint8_t, 4> IndexField(int32_t index) {
    return {static_cast<uint8_t>(index)};
}

Buffer ChannelHead(int32_t channel) {
    return ByteWriter().U32(static_cast<uint32_t>(channel)).Take();
}

Buffer IndexHead(int32_t channel, int32_t index) {
    Buffer head = ChannelHead(channel);
    const std::array<uint8_t, 4> field = IndexField(index);
    head.insert(head.end(), field.begin(), field.end());
    return head;
}

Buffer WordHead(int32_t channel, uint32_t word) {
    return ByteWriter().U32(static_cast<uint32_t>(channel)).U32(word).Take();
}

}  // namespace

// These exports check their arguments, and convert the caller's record, before they look at the user.

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetTrackMode(int32_t lUserID, int32_t lChannel, ZAFO_VCA_TRACK_MODE* lpMode) {
    return LibraryCall([&] {
        return Required(lpMode) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kGetTrackMode)
                       .Word(lChannel)
                       .Read(ConvertTrackMode, lpMode, ShortReply::ZeroFilled);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetTrackMode(int32_t lUserID, int32_t lChannel,
                                          const ZAFO_VCA_TRACK_MODE* lpMode) {
    return LibraryCall([&] {
        return Required(lpMode) && SendBuiltRequest(lUserID, kSetTrackMode,
                                                    ToWire(ConvertTrackMode, lpMode, ChannelHead(lChannel)));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetVCADrawMode(int32_t lUserID, int32_t lChannel, ZAFO_VCA_DRAW_MODE* lpMode) {
    return LibraryCall([&] {
        return Required(lpMode) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kGetVCADrawMode)
                       .Word(lChannel)
                       .Read(ConvertVcaDrawMode, lpMode, ShortReply::ZeroFilled);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetVCADrawMode(int32_t lUserID, int32_t lChannel,
                                            const ZAFO_VCA_DRAW_MODE* lpMode) {
    return LibraryCall([&] {
        return Required(lpMode) &&
               SendBuiltRequest(lUserID, kSetVCADrawMode,
                                ToWire(ConvertVcaDrawMode, lpMode, ChannelHead(lChannel)));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetBehaviorParamKey(int32_t lUserID, int32_t lChannel, uint32_t dwKey,
                                                 uint32_t* pValue) {
    return LibraryCall([&] {
        return Required(pValue) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kGetBehaviorParamKey)
                       .Word(lChannel)
                       .Word(dwKey)
                       .Read(ConvertWord, pValue);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetBehaviorParamKey(int32_t lUserID, int32_t lChannel, uint32_t dwKey,
                                                 uint32_t dwValue) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kSetBehaviorParamKey).Word(lChannel).Word(dwKey).Word(dwValue).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetSceneMode(int32_t lUserID, int32_t lChannel, uint32_t* pMode) {
    // A success leaves the exchange's error.
    return LibraryCallKeepingItsError([&] {
        return Required(pMode) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kGetSceneMode).Word(lChannel).Read(ConvertWord, pMode);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetSceneMode(int32_t lUserID, int32_t lChannel, uint32_t dwMode) {
    // A success leaves the exchange's error.
    return DeviceCallKeepingItsError(lUserID, [&](Device& device) {
        return DeviceRequest(device, kSetSceneMode).Word(lChannel).Word(dwMode).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetVCAVersion(int32_t lUserID, int32_t lChannel, ZAFO_VCA_VERSION* lpVersion) {
    // A success leaves the exchange's error.
    return LibraryCallKeepingItsError([&] {
        return Required(lpVersion) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kGetVcaVersion)
                       .Word(lChannel)
                       .Read(ConvertVcaVersion, lpVersion);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_VCA_RestartLib(int32_t lUserID, int32_t lChannel) {
    return DeviceCall(
        lUserID, [&](Device& device) { return DeviceRequest(device, kRestartLib).Word(lChannel).Send(); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ResetCounter(int32_t lUserID, int32_t lChannel) {
    return DeviceCall(
        lUserID, [&](Device& device) { return DeviceRequest(device, kResetCounter).Word(lChannel).Send(); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_VerifyCalibration(int32_t lUserID, uint32_t dwMode, int32_t lChannel,
                                               const void* lpInBuffer, uint32_t dwInSize, void* lpOutBuffer,
                                               uint32_t dwOutSize) {
    // A success leaves the error of the exchange, or of the rectangle's converter, not looked at.
    return LibraryCallKeepingItsError([&]() -> bool {
        if (!lpInBuffer || dwInSize == 0 || !lpOutBuffer || dwOutSize == 0) return Fail(ZAFO_ERR_PARAMETER);
        const Bytes input = BytesAt(lpInBuffer, dwInSize);
        const MutableBytes output = MutableBytesAt(lpOutBuffer, dwOutSize);
        return CheckCalibration(dwMode, input, output) && WithDevice(lUserID, [&](Device& device) {
                   return VerifyCalibration(device, dwMode, lChannel, input, output);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPtzPosition(int32_t lUserID, int32_t lChannel, int32_t lIndex,
                                            ZAFO_DVR_PTZ_POSITION* lpPosition) {
    return LibraryCall([&] {
        return Required(lpPosition) && CheckIndex(lIndex) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kGetPtzPosition)
                       .Append(IndexHead(lChannel, lIndex))
                       .Read(ConvertPtzPosition, lpPosition);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPtzPosition(int32_t lUserID, int32_t lChannel, int32_t lIndex,
                                            const ZAFO_DVR_PTZ_POSITION* lpPosition) {
    return LibraryCall([&] {
        return Required(lpPosition) && CheckIndex(lIndex) &&
               SendBuiltRequest(lUserID, kSetPtzPosition,
                                ToWire(ConvertPtzPosition, lpPosition, IndexHead(lChannel, lIndex)));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPatrolTrack(int32_t lUserID, int32_t lChannel, int32_t lIndex,
                                            ZAFO_DVR_PATROL_TRACK* lpTrack) {
    return LibraryCall([&] {
        return Required(lpTrack) && CheckIndex(lIndex) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kGetPatrolTrack)
                       .Append(IndexHead(lChannel, lIndex))
                       .Read(ConvertPatrolTrack, lpTrack);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPatrolTrack(int32_t lUserID, int32_t lChannel, int32_t lIndex,
                                            const ZAFO_DVR_PATROL_TRACK* lpTrack) {
    return LibraryCall([&] {
        return Required(lpTrack) && CheckIndex(lIndex) &&
               SendBuiltRequest(lUserID, kSetPatrolTrack,
                                ToWire(ConvertPatrolTrack, lpTrack, IndexHead(lChannel, lIndex)));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPositionLimitAngle(int32_t lUserID, int32_t lChannel, uint32_t dwPosition,
                                                   ZAFO_DVR_LIMIT_ANGLE* lpLimits) {
    // The converter's result is not looked at, so its error outlasts a success.
    return LibraryCallKeepingItsError([&] {
        return Required(lpLimits) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kGetPositionLimitAngle)
                       .Append(WordHead(lChannel, dwPosition))
                       .Read(ConvertLimitAngle, lpLimits);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPositionLimitAngle(int32_t lUserID, int32_t lChannel, uint32_t dwPosition,
                                                   const ZAFO_DVR_LIMIT_ANGLE* lpLimits) {
    // A success leaves the exchange's error.
    return LibraryCallKeepingItsError([&] {
        return Required(lpLimits) &&
               SendBuiltRequest(lUserID, kSetPositionLimitAngle,
                                ToWire(ConvertLimitAngle, lpLimits, WordHead(lChannel, dwPosition)));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPatrolLimitAngle(int32_t lUserID, int32_t lChannel, uint8_t byIndex,
                                                 ZAFO_DVR_LIMIT_ANGLE* lpLimits) {
    // The converter's result is not looked at, so its error outlasts a success.
    return LibraryCallKeepingItsError([&] {
        return Required(lpLimits) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kGetPatrolLimitAngle)
                       .Append(IndexHead(lChannel, byIndex))
                       .Read(ConvertLimitAngle, lpLimits, ShortReply::ZeroFilled);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPatrolLimitAngle(int32_t lUserID, int32_t lChannel, uint8_t byIndex,
                                                 const ZAFO_DVR_LIMIT_ANGLE* lpLimits) {
    // A success leaves the exchange's error.
    return LibraryCallKeepingItsError([&] {
        return Required(lpLimits) &&
               SendBuiltRequest(lUserID, kSetPatrolLimitAngle,
                                ToWire(ConvertLimitAngle, lpLimits, IndexHead(lChannel, byIndex)));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPositionRule(int32_t lUserID, int32_t lChannel, uint32_t dwPosition,
                                             ZAFO_DVR_POSITION_RULE* lpRule) {
    // A success leaves the exchange's error.
    return LibraryCallKeepingItsError([&] {
        return Required(lpRule) && WithDevice(lUserID, [&](Device& device) {
                   return GetPositionRule({device, lChannel, dwPosition}, lpRule);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPositionRule(int32_t lUserID, int32_t lChannel, uint32_t dwPosition,
                                             const ZAFO_DVR_POSITION_RULE* lpRule) {
    // A success leaves the exchange's error.
    return LibraryCallKeepingItsError([&]() -> bool {
        if (!Required(lpRule)) return false;
        const auto body = PositionRuleBody(lChannel, dwPosition, lpRule);
        return body && WithDevice(lUserID, [&](Device& device) { return SetPositionRule(device, *body); });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPositionRule_V41(int32_t lUserID, int32_t lChannel, uint32_t dwPosition,
                                                 ZAFO_DVR_POSITION_RULE_V41* lpRule) {
    // A success leaves the exchange's error.
    return LibraryCallKeepingItsError([&] {
        return Required(lpRule) && WithDevice(lUserID, [&](Device& device) {
                   return GetPositionRuleV41({device, lChannel, dwPosition}, lpRule);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPositionRule_V41(int32_t lUserID, int32_t lChannel, uint32_t dwPosition,
                                                 const ZAFO_DVR_POSITION_RULE_V41* lpRule) {
    return LibraryCall([&] {
        return Required(lpRule) && WithDevice(lUserID, [&](Device& device) {
                   return SetPositionRuleV41({device, lChannel, dwPosition}, lpRule);
               });
    });
}
