#include <quorvex/matrix_systems.h>

#include "export/ExportFrame.h"
#include "module/config/decoder/SubSystemRecords.h"
#include "module/config/matrix/ItemLists.h"
#include "module/config/matrix/MatrixRequests.h"
#include "module/config/matrix/SystemCalls.h"
#include "module/config/matrix/SystemRecords.h"

using namespace quorvex;

namespace {

constexpr uint32_t kGetUnitedMatrixInfo = 0x111200;
constexpr uint32_t kSetUnitedMatrixInfo = 0x111201;
constexpr uint32_t kGetUnitedMatrixMembers = 0x11120A;
constexpr uint32_t kGetGatewayInfo = 0x111202;
constexpr uint32_t kSetGatewayInfo = 0x111203;
constexpr uint32_t kGetEncodeJoint = 0x111241;

// The device expects as many bytes as the table of boards has.
constexpr size_t kUnitedMatrixPadding = 24972 - 2692;

constexpr ListCommand kCameraRange{.code = 0x1111E4,
                                   .timeoutMs = 60000,
                                   .replyLimit = 2097152,
                                   .countAt = kRangeCountAt,
                                   .logAs = "GetCamListInfo"};
constexpr ListCommand kMonitorRange{.code = 0x1111E6,
                                    .timeoutMs = 60000,
                                    .replyLimit = 524288,
                                    .countAt = kRangeCountAt,
                                    .logAs = "GetCamListInfo"};

}  // namespace

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetSubSystemInfo(int32_t lUserID,
                                                    ZAFO_DVR_MATRIX_SUB_SYSTEM_INFO* lpRecord) {
    return DeviceCall(lUserID, [&](Device& device) { return ReadSubSystems(device, Cleared(lpRecord)); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetSubSystemInfo(int32_t lUserID,
                                                    const ZAFO_DVR_MATRIX_SUB_SYSTEM_INFO* lpRecord) {
    return DeviceCall(
        lUserID, [&](Device& device) { return Required(lpRecord) && WriteSubSystems(device, *lpRecord); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetSubSystemInfo_V40(int32_t lUserID,
                                                        ZAFO_DVR_SUBSYSTEM_TABLE_V40* lpRecord) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(lpRecord) && ReadSubSystemsV40(device, *Cleared(lpRecord));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetSubSystemInfo_V40(int32_t lUserID,
                                                        const ZAFO_DVR_SUBSYSTEM_TABLE_V40* lpRecord) {
    return DeviceCall(
        lUserID, [&](Device& device) { return Required(lpRecord) && WriteSubSystemsV40(device, *lpRecord); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetSubDecSystemJoinInfo(int32_t lUserID,
                                                           ZAFO_DVR_MATRIX_SUB_DEC_JOIN* lpRecord) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(lpRecord) && ReadJoinInfo(device, *Cleared(lpRecord));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetSubDecSystemJoinInfo_V40(int32_t lUserID,
                                                               ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V40* lpRecord) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(lpRecord) && ReadJoinInfoV40(device, *Cleared(lpRecord));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetSubDecSystemJoinInfo_V41(int32_t lUserID,
                                                               ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V41* lpRecord) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(lpRecord) && ReadJoinInfoV41(device, *Cleared(lpRecord));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetUnitedMatrixInfo(int32_t lUserID,
                                                       ZAFO_DVR_MATRIX_UNITED_MATRIX_INFO* lpRecord) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kGetUnitedMatrixInfo, kWait15s)
            .Read(ConvertUnitedMatrixTable, Cleared(lpRecord));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetUnitedMatrixInfo(int32_t lUserID,
                                                       const ZAFO_DVR_MATRIX_UNITED_MATRIX_INFO* lpRecord) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kSetUnitedMatrixInfo, kWait15s)
            .Record(ConvertUnitedMatrixTable, lpRecord)
            .Append(Buffer(kUnitedMatrixPadding))
            .Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetUnitedMatrixInfo(int32_t lUserID, ZAFO_DVR_UNITED_MATRIX_MEMBERS* lpRecord) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kGetUnitedMatrixMembers, kWait15s)
            .Read(ConvertUnitedMatrixMembers, Cleared(lpRecord));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetGatewayInfo(int32_t lUserID, ZAFO_DVR_MATRIX_GATEWAY_INFO* lpRecord) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kGetGatewayInfo, kWait15s).Read(ConvertGatewayInfo, Cleared(lpRecord));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetGatewayInfo(int32_t lUserID,
                                                  const ZAFO_DVR_MATRIX_GATEWAY_INFO* lpRecord) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kSetGatewayInfo, kWait15s).Record(ConvertGatewayInfo, lpRecord).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetEncodeJoint(int32_t lUserID, uint32_t dwNumber,
                                                  ZAFO_DVR_ENCODE_JOINT* lpRecord) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kGetEncodeJoint)
            .Word(dwNumber)
            .Read(ConvertEncodeJoint, Cleared(lpRecord));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetCameraListInfo(int32_t lUserID, uint32_t dwFirst, uint32_t dwSecond,
                                               ZAFO_DVR_MATRIX_LIST* lpList) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(lpList) && Required(lpList->pItems) &&
               ReadMatrixList(device, kCameraRange, ByteWriter().U32(dwFirst).U32(dwSecond).View(),
                              ConvertCameraListItem, *lpList);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetMonitorListInfo(int32_t lUserID, uint32_t dwFirst, uint32_t dwSecond,
                                                ZAFO_DVR_MATRIX_LIST* lpList) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(lpList) && Required(lpList->pItems) &&
               ReadMatrixList(device, kMonitorRange, ByteWriter().U32(dwFirst).U32(dwSecond).View(),
                              ConvertMonitorListItem, *lpList);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetTrunkListInfo(int32_t lUserID, uint32_t dwFirst, uint32_t dwSecond,
                                              ZAFO_DVR_MATRIX_LIST* lpList, uint32_t* pLength) {
    return DeviceCallKeepingPriorError(lUserID, [&](Device& device) {
        return Required(lpList, pLength) &&
               ReadTrunkRange(device, ByteWriter().U32(dwFirst).U32(dwSecond).View(), *lpList, *pLength);
    });
}
