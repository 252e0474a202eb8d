#include <quorvex/matrix_plans.h>

#include "export/ExportFrame.h"
#include "module/config/decoder/DecoderRequest.h"
#include "module/config/matrix/MatrixRequests.h"
#include "module/config/matrix/PlanRecords.h"

using namespace quorvex;

namespace {

constexpr uint32_t kGetPlanDecode = 0x4055C;
constexpr uint32_t kSetPlanDecode = 0x4055B;
constexpr uint32_t kGetLoopPlanArray = 0x40555;
constexpr uint32_t kSetLoopPlanArray = 0x40554;
constexpr uint32_t kGetCodeSplitter = 0x40557;
constexpr uint32_t kSetCodeSplitter = 0x40556;
constexpr uint32_t kGetCodeSplitterAssociate = 0x40561;
constexpr uint32_t kSetCodeSplitterAssociate = 0x40560;

}  // namespace

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetPlanDecode(int32_t lUserID, int32_t lChannel,
                                                 ZAFO_DVR_MATRIX_PLAN_DECODE* lpRecord) {
    return DeviceCall(lUserID, [&](Device& device) {
        return ChannelByteRequest(device, kGetPlanDecode, lChannel)
            .Read(ConvertPlanDecode, Cleared(lpRecord));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetPlanDecode(int32_t lUserID, int32_t lChannel,
                                                 const ZAFO_DVR_MATRIX_PLAN_DECODE* lpRecord) {
    return DeviceCall(lUserID, [&](Device& device) {
        return ChannelByteRequest(device, kSetPlanDecode, lChannel)
            .Record(ConvertPlanDecode, lpRecord)
            .Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetLoopPlanArray(int32_t lUserID, int32_t lChannel,
                                                    ZAFO_DVR_MATRIX_LOOP_PLAN_ARRAY* lpRecord) {
    return DeviceCall(lUserID, [&](Device& device) {
        return ChannelByteRequest(device, kGetLoopPlanArray, lChannel)
            .Read(ConvertLoopPlanArray, Cleared(lpRecord));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetLoopPlanArray(int32_t lUserID, int32_t lChannel,
                                                    const ZAFO_DVR_MATRIX_LOOP_PLAN_ARRAY* lpRecord) {
    return DeviceCall(lUserID, [&](Device& device) {
        return ChannelByteRequest(device, kSetLoopPlanArray, lChannel)
            .Record(ConvertLoopPlanArray, lpRecord)
            .Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetCodeSplitter(int32_t lUserID, int32_t lChannel,
                                                   ZAFO_DVR_MATRIX_CODE_SPLITTER* lpRecord) {
    return DeviceCall(lUserID, [&](Device& device) {
        return ChannelByteRequest(device, kGetCodeSplitter, lChannel)
            .Read(ConvertCodeSplitter, Cleared(lpRecord));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetCodeSplitter(int32_t lUserID, int32_t lChannel,
                                                   const ZAFO_DVR_MATRIX_CODE_SPLITTER* lpRecord) {
    return DeviceCall(lUserID, [&](Device& device) {
        return ChannelByteRequest(device, kSetCodeSplitter, lChannel)
            .Record(ConvertCodeSplitter, lpRecord)
            .Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetCodeSplitterAssociate(int32_t lUserID, uint32_t dwFirst, uint32_t dwSecond,
                                                      ZAFO_DVR_MATRIX_CODE_SPLITTER* lpRecord) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kGetCodeSplitterAssociate)
            .Word(dwFirst)
            .Word(dwSecond)
            .Read(ConvertCodeSplitter, Cleared(lpRecord));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetCodeSplitterAssociate(int32_t lUserID, uint32_t dwFirst, uint32_t dwSecond,
                                                      const ZAFO_DVR_MATRIX_CODE_SPLITTER* lpRecord) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kSetCodeSplitterAssociate)
            .Word(dwFirst)
            .Word(dwSecond)
            .Record(ConvertCodeSplitter, lpRecord)
            .Send();
    });
}
