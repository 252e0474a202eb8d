#include <quorvex/matrix_resources.h>

#include "export/ExportFrame.h"
#include "module/config/matrix/ItemLists.h"
#include "module/config/matrix/ResourceRecords.h"

using namespace quorvex;

namespace {

constexpr uint32_t kGetTrunkInfo = 0x11151F;
constexpr uint32_t kAddTrunk = 0x111520;
constexpr uint32_t kModTrunkInfo = 0x111521;
constexpr uint32_t kTrunkStatusQuery = 0x111525;
constexpr uint32_t kGetSingleCameraInfo = 0x111502;
constexpr uint32_t kModCameraInfo = 0x111504;
constexpr uint32_t kDelCamera = 0x111505;
constexpr uint32_t kGetSingleMonitorInfo = 0x111507;
constexpr uint32_t kModMonitorInfo = 0x111509;
constexpr uint32_t kDelMonitor = 0x11150A;
constexpr uint32_t kGetSingleMatrixInfo = 0x11150B;
constexpr uint32_t kAddMatrix = 0x11150C;
constexpr uint32_t kModMatrixInfo = 0x11150D;
constexpr uint32_t kDelMatrix = 0x11150E;
constexpr uint32_t kGetUartParam = 0x11150F;
constexpr uint32_t kSetUartParam = 0x111510;
constexpr uint32_t kGetUserInfo = 0x111513;
constexpr uint32_t kAddUser = 0x111514;
constexpr uint32_t kModUserInfo = 0x111515;
constexpr uint32_t kDelUser = 0x111516;
constexpr uint32_t kGetResourceInfo = 0x111517;
constexpr uint32_t kAddResourceInfo = 0x111518;
constexpr uint32_t kModResourceInfo = 0x111519;
constexpr uint32_t kDelResourceInfo = 0x11151A;
constexpr uint32_t kGetUserGroupInfo = 0x11151B;
constexpr uint32_t kAddUserGroupInfo = 0x11151C;
constexpr uint32_t kModUserGroupInfo = 0x11151D;
constexpr uint32_t kDelUserGroup = 0x11151E;
constexpr uint32_t kTrunkControls[] = {0x111522, 0x111523, 0x111524};

constexpr ListCommand kAllTrunks{
    .code = 0x111526, .timeoutMs = 60000, .replyLimit = 1048576, .logAs = "GetTrunkListInfo"};
constexpr ListCommand kAllCameras{
    .code = 0x111501, .timeoutMs = 300000, .replyLimit = 2097152, .logAs = "GetCameraListInfo"};
constexpr ListCommand kAllMonitors{
    .code = 0x111506, .timeoutMs = 300000, .replyLimit = 215040, .logAs = "GetMonitorListInfo"};
constexpr ListCommand kAllMatrices{
    .code = 0x111527, .timeoutMs = 60000, .replyLimit = 10240, .logAs = "GetMatrixListInfo"};
constexpr ListCommand kAddCameras{.code = 0x111503, .timeoutMs = 120000, .logAs = "MatrixAddCamera"};
constexpr ListCommand kAddMonitors{.code = 0x111508, .timeoutMs = 60000, .logAs = "MatrixAddMonitor"};

bool HasRoom(const ZAFO_DVR_MATRIX_LIST& list) {
    return list.dwItemsSize > 0 ? true : Fail(ZAFO_ERR_PARAMETER);
}

}  // namespace

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetTrunkInfo(int32_t lUserID, uint32_t dwIndex,
                                                ZAFO_DVR_MATRIX_TRUNK* lpTrunk) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kGetTrunkInfo).Word(dwIndex).Read(ConvertTrunkInfo, lpTrunk);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixAddTrunk(int32_t lUserID, const ZAFO_DVR_MATRIX_TRUNK* lpTrunk) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kAddTrunk).Record(ConvertTrunkInfo, lpTrunk).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixModTrunkInfo(int32_t lUserID, const ZAFO_DVR_MATRIX_TRUNK* lpTrunk) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kModTrunkInfo).Record(ConvertTrunkInfo, lpTrunk).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixTrunkCtrl(int32_t lUserID, uint32_t dwTrunk, uint8_t byControl) {
    return DeviceCall(lUserID, [&](Device& device) -> bool {
        if (byControl < 1 || byControl > std::size(kTrunkControls)) return Fail(ZAFO_ERR_PARAMETER);
        return SendWords(device, kTrunkControls[byControl - 1], dwTrunk);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixTrunkStatusQuery(int32_t lUserID, uint32_t dwTrunk, uint8_t* pStatus) {
    return DeviceCall(lUserID, [&](Device& device) {
        uint32_t status = 0;
        return Required(pStatus) &&
               DeviceRequest(device, kTrunkStatusQuery).Word(dwTrunk).Read(ConvertWord, &status) &&
               Answer(pStatus, static_cast<uint8_t>(status));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetAllTrunkInfo(int32_t lUserID, ZAFO_DVR_MATRIX_LIST* lpList) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(lpList) && Required(lpList->pItems) && HasRoom(*lpList) &&
               ReadMatrixList(device, kAllTrunks, {}, ConvertTrunkInfo, *lpList);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetSingleCameraInfo(int32_t lUserID, uint32_t dwIndex,
                                                       ZAFO_DVR_MATRIX_CAMERA* lpCamera) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kGetSingleCameraInfo).Word(dwIndex).Read(ConvertCameraInfo, lpCamera);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixAddCamera(int32_t lUserID, uint32_t dwCount,
                                             const ZAFO_DVR_MATRIX_CAMERA* lpArray, uint32_t dwArraySize) {
    return DeviceCall(lUserID, [&](Device& device) {
        return AddItems(device, kAddCameras, ConvertCameraInfo, dwCount, BytesAt(lpArray, dwArraySize));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixModCameraInfo(int32_t lUserID, const ZAFO_DVR_MATRIX_CAMERA* lpCamera) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kModCameraInfo).Record(ConvertCameraInfo, lpCamera).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixDelCamera(int32_t lUserID, uint32_t dwIndex) {
    return DeviceCall(lUserID, [&](Device& device) { return SendWords(device, kDelCamera, dwIndex); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetAllCameraInfo(int32_t lUserID, ZAFO_DVR_MATRIX_LIST* lpList) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(lpList) && Required(lpList->pItems) &&
               ReadMatrixList(device, kAllCameras, {}, ConvertCameraInfo, *lpList);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetSingleMonitorInfo(int32_t lUserID, uint32_t dwIndex,
                                                        ZAFO_DVR_MATRIX_MONITOR* lpMonitor) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kGetSingleMonitorInfo).Word(dwIndex).Read(ConvertMonitorInfo, lpMonitor);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixAddMonitor(int32_t lUserID, uint32_t dwCount,
                                              const ZAFO_DVR_MATRIX_MONITOR* lpArray, uint32_t dwArraySize) {
    return DeviceCall(lUserID, [&](Device& device) {
        return AddItems(device, kAddMonitors, ConvertMonitorInfo, dwCount, BytesAt(lpArray, dwArraySize));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixModMonitorInfo(int32_t lUserID, const ZAFO_DVR_MATRIX_MONITOR* lpMonitor) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kModMonitorInfo).Record(ConvertMonitorInfo, lpMonitor).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixDelMonitor(int32_t lUserID, uint32_t dwIndex) {
    return DeviceCall(lUserID, [&](Device& device) { return SendWords(device, kDelMonitor, dwIndex); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetAllMonitorInfo(int32_t lUserID, ZAFO_DVR_MATRIX_LIST* lpList) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(lpList) && Required(lpList->pItems) &&
               ReadMatrixList(device, kAllMonitors, {}, ConvertMonitorInfo, *lpList);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetSingleMatrixInfo(int32_t lUserID, uint32_t dwIndex,
                                                 ZAFO_DVR_MATRIX_INFO* lpMatrix) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kGetSingleMatrixInfo).Word(dwIndex).Read(ConvertMatrixInfo, lpMatrix);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AddMatrix(int32_t lUserID, const ZAFO_DVR_MATRIX_INFO* lpMatrix) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kAddMatrix).Record(ConvertMatrixInfo, lpMatrix).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ModMatrixInfo(int32_t lUserID, const ZAFO_DVR_MATRIX_INFO* lpMatrix) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kModMatrixInfo).Record(ConvertMatrixInfo, lpMatrix).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DelMatrix(int32_t lUserID, uint32_t dwIndex) {
    return DeviceCall(lUserID, [&](Device& device) { return SendWords(device, kDelMatrix, dwIndex); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetAllMatrixInfo(int32_t lUserID, ZAFO_DVR_MATRIX_LIST* lpList) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(lpList) && Required(lpList->pItems) &&
               ReadMatrixList(device, kAllMatrices, {}, ConvertMatrixInfo, *lpList);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetUartParam(int32_t lUserID, uint32_t dwIndex,
                                                ZAFO_DVR_MATRIX_UART* lpUart) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kGetUartParam).Word(dwIndex).Read(ConvertUartParam, lpUart);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetUartParam(int32_t lUserID, uint32_t dwIndex,
                                                const ZAFO_DVR_MATRIX_UART* lpUart) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kSetUartParam).Word(dwIndex).Record(ConvertUartParam, lpUart).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetUserInfo(int32_t lUserID, uint32_t dwIndex,
                                               ZAFO_DVR_MATRIX_USER* lpUser) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kGetUserInfo).Word(dwIndex).Read(ConvertMatrixUserInfo, lpUser);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixAddUser(int32_t lUserID, uint32_t dwIndex,
                                           const ZAFO_DVR_MATRIX_USER* lpUser) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kAddUser).Word(dwIndex).Record(ConvertMatrixUserInfo, lpUser).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixModUserInfo(int32_t lUserID, uint32_t dwIndex,
                                               const ZAFO_DVR_MATRIX_USER* lpUser) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kModUserInfo).Word(dwIndex).Record(ConvertMatrixUserInfo, lpUser).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixDelUser(int32_t lUserID, uint32_t dwIndex) {
    return DeviceCall(lUserID, [&](Device& device) { return SendWords(device, kDelUser, dwIndex); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetResourceInfo(int32_t lUserID, uint32_t dwIndex,
                                                   ZAFO_DVR_MATRIX_RESOURCE* lpResource) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kGetResourceInfo).Word(dwIndex).Read(ConvertResourceInfo, lpResource);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixAddResourceInfo(int32_t lUserID, uint32_t dwIndex,
                                                   const ZAFO_DVR_MATRIX_RESOURCE* lpResource) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kAddResourceInfo)
            .Word(dwIndex)
            .Record(ConvertResourceInfo, lpResource)
            .Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixModResourceInfo(int32_t lUserID, uint32_t dwIndex,
                                                   const ZAFO_DVR_MATRIX_RESOURCE* lpResource) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kModResourceInfo)
            .Word(dwIndex)
            .Record(ConvertResourceInfo, lpResource)
            .Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixDelResourceInfo(int32_t lUserID, uint32_t dwIndex) {
    return DeviceCall(lUserID, [&](Device& device) { return SendWords(device, kDelResourceInfo, dwIndex); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetUserGroupInfo(int32_t lUserID, uint32_t dwIndex,
                                                    ZAFO_DVR_MATRIX_USER_GROUP* lpGroup) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kGetUserGroupInfo).Word(dwIndex).Read(ConvertUserGroupInfo, lpGroup);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixAddUserGroupInfo(int32_t lUserID, uint32_t dwIndex,
                                                    const ZAFO_DVR_MATRIX_USER_GROUP* lpGroup) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kAddUserGroupInfo)
            .Word(dwIndex)
            .Record(ConvertUserGroupInfo, lpGroup)
            .Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixModUserGroupInfo(int32_t lUserID, uint32_t dwIndex,
                                                    const ZAFO_DVR_MATRIX_USER_GROUP* lpGroup) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kModUserGroupInfo)
            .Word(dwIndex)
            .Record(ConvertUserGroupInfo, lpGroup)
            .Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixDelUserGroup(int32_t lUserID, uint32_t dwIndex) {
    return DeviceCall(lUserID, [&](Device& device) { return SendWords(device, kDelUserGroup, dwIndex); });
}
