#include <quorvex/upgrade.h>

#include "base/globalcontrol/GlobalCtrl.h"
#include "base/sdklog/SdkLog.h"
#include "export/ExportFrame.h"
#include "module/transfer/DvcsUpgrade.h"
#include "module/transfer/NetUpgrade.h"
#include "module/transfer/UpgradeSession.h"

using namespace quorvex;

namespace {

std::optional<int32_t> LogStart(std::optional<int32_t> handle) {
    if (handle) LogInfo("Start upgrade %d succ!", *handle);
    return handle;
}

bool LogClose(int32_t handle, bool closed) {
    if (closed) LogInfo("Close upgrade handle %d succ!", handle);
    return closed;
}

}  // namespace

int32_t ZAFO_CALL ZAFO_DVR_Upgrade(int32_t lUserID, const char* sFileName) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(sFileName) ? LogStart(StartFirmwareUpgrade(device, sFileName)) : std::nullopt;
    });
}

int32_t ZAFO_CALL ZAFO_DVR_AdapterUpgrade(int32_t lUserID, const char* sFileName) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(sFileName) ? LogStart(StartAdapterUpgrade(device, sFileName)) : std::nullopt;
    });
}

int32_t ZAFO_CALL ZAFO_DVR_VcalibUpgrade(int32_t lUserID, int32_t lValue, const char* sFileName) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(sFileName) ? LogStart(StartCalibrationUpgrade(device, sFileName, lValue))
                                   : std::nullopt;
    });
}

int32_t ZAFO_CALL ZAFO_DVR_OpticalUpgrade(int32_t lUserID, const char* sFileName,
                                          const ZAFO_DVR_OPTICAL_UPGRADE_PARAM* pParam) {
    return DeviceCall(lUserID, [&](Device& device) -> std::optional<int32_t> {
        if (!Required(sFileName, pParam)) return Failure();
        return LogStart(StartOpticalUpgrade(device, sFileName, *pParam));
    });
}

int32_t ZAFO_CALL ZAFO_DVR_GetUpgradeState(int32_t lUpgradeHandle) {
    return SessionCall<CNetUpgradeEngine>(lUpgradeHandle,
                                          [](auto& upgrade) { return std::optional(upgrade.State()); });
}

int32_t ZAFO_CALL ZAFO_DVR_GetUpgradeProgress(int32_t lUpgradeHandle) {
    return SessionCall<CNetUpgradeEngine>(lUpgradeHandle,
                                          [](auto& upgrade) { return std::optional(upgrade.Progress()); });
}

int32_t ZAFO_CALL ZAFO_DVR_GetUpgradeStep(int32_t lUpgradeHandle, int32_t* pSubStep) {
    return LibraryCall([&]() -> std::optional<int32_t> {
        if (!Required(pSubStep)) return Failure();
        const std::optional<UpgradeStep> step =
            CNetUpgradeEngine::With(lUpgradeHandle, &CUpgradeSession::Step);
        if (!step) return Failure();
        Answer(pSubStep, step->subStep);
        return step->step;
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CloseUpgradeHandle(int32_t lUpgradeHandle) {
    return LibraryCall([&] { return LogClose(lUpgradeHandle, CNetUpgradeEngine::Stop(lUpgradeHandle)); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetNetworkEnvironment(uint32_t dwEnvironment) {
    return LibraryCall([&]() -> bool {
        if (dwEnvironment > ZAFO_NETWORK_SLOW) return Fail(ZAFO_ERR_PARAMETER);
        GetGlobalCtrl().SetNetworkEnvironment(dwEnvironment == ZAFO_NETWORK_SLOW);
        return true;
    });
}

int32_t ZAFO_CALL ZAFO_DVR_StartUpgrade(int32_t lUserID, const ZAFO_DVR_DVCS_UPGRADE_PARAM* pParam,
                                        ZAFO_DVCS_UPGRADE_CALLBACK cbProgress, void* pUser) {
    return DeviceCall(lUserID, [&](Device& device) -> std::optional<int32_t> {
        if (!Required(pParam)) return Failure();
        return LogStart(StartSession<CDVCSUpgradeEngine>(device, *pParam, cbProgress, pUser));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopUpgrade(int32_t lUserID, const ZAFO_DVR_DVCS_UPGRADE_PARAM* pParam,
                                         int32_t lUpgradeHandle) {
    return LibraryCall([&] {
        return Required(pParam) &&
               LogClose(lUpgradeHandle, StopDvcsUpgrade(lUserID, *pParam, lUpgradeHandle));
    });
}
