#include <quorvex/matrix_scenes.h>

#include "export/ExportFrame.h"
#include "module/config/matrix/MatrixRequests.h"
#include "module/config/matrix/SceneCalls.h"

using namespace quorvex;

namespace {

constexpr uint32_t kSceneControl = 0x111909;
constexpr uint32_t kGetCurrentSceneMode = 0x11190A;

}  // namespace

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetSceneCfg(int32_t lUserID, uint32_t dwScene,
                                               ZAFO_DVR_MATRIX_SCENE_CFG* lpScene) {
    return DeviceCallKeepingPriorError(
        lUserID, [&](Device& device) { return Required(lpScene) && ReadScene(device, dwScene, *lpScene); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetSceneCfg(int32_t lUserID, uint32_t dwScene,
                                               const ZAFO_DVR_MATRIX_SCENE_CFG* lpScene) {
    return DeviceCall(
        lUserID, [&](Device& device) { return Required(lpScene) && WriteScene(device, dwScene, *lpScene); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSceneControl(int32_t lUserID, uint32_t dwFirst, uint32_t dwSecond,
                                                uint32_t dwThird) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kSceneControl, kWait30s)
            .Word(dwFirst)
            .Word(dwSecond)
            .Word(dwThird)
            .Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetCurrentSceneMode(int32_t lUserID, uint32_t* pMode) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kGetCurrentSceneMode).Read(ConvertWord, pMode);
    });
}
