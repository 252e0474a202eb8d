#include <quorvex/jobs.h>

#include "base/sdklog/SdkLog.h"
#include "export/ExportFrame.h"
#include "module/FastConfig/FastConfig.h"
#include "module/NetworkFlow/NetworkFlow.h"
#include "module/T1Test/T1Test.h"
#include "module/emailtest/EmailTest.h"
#include "module/expand/Expand.h"
#include "module/transfer/NetFormat.h"

using namespace quorvex;

namespace {

template <typename Engine, typename Status>
ZAFO_BOOL GetStatus(int32_t handle, Status* status) {
    return LibraryCall([&] {
        return Required(status) &&
               Engine::With(handle, [&](auto& job) { return Answer(status, job.Status()); });
    });
}

}  // namespace

int32_t ZAFO_CALL ZAFO_DVR_FormatDisk(int32_t lUserID, int32_t lDiskNumber) {
    return DeviceCall(lUserID, [&](Device& device) {
        const std::optional<int32_t> handle = StartSession<CNetFormatEngine>(device, lDiskNumber);
        if (handle) LogInfo("start disk format succ: %d!", *handle);
        return handle;
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetFormatProgress(int32_t lFormatHandle, int32_t* pDisk, int32_t* pPercent,
                                               int32_t* pState) {
    return LibraryCall([&] {
        return Required(pDisk, pPercent, pState) && CNetFormatEngine::With(lFormatHandle, [&](auto& format) {
                   const auto [disk, percent, state] = format.Progress();
                   return Answer(pDisk, disk) && Answer(pPercent, percent) && Answer(pState, state);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CloseFormatHandle(int32_t lFormatHandle) {
    return LibraryCall([&] { return CNetFormatEngine::Stop(lFormatHandle); });
}

int32_t ZAFO_CALL ZAFO_DVR_ExpandDisk(int32_t lUserID, uint32_t dwValue) {
    return DeviceCall(lUserID, [&](Device& device) { return StartSession<CExpandEngine>(device, dwValue); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetExpandProgress(int32_t lExpandHandle, uint32_t* pStatus) {
    return GetStatus<CExpandEngine>(lExpandHandle, pStatus);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CloseExpandHandle(int32_t lExpandHandle) {
    return LibraryCall([&] { return CExpandEngine::Stop(lExpandHandle); });
}

int32_t ZAFO_CALL ZAFO_DVR_RaidFastConfig(int32_t lUserID, const char* sText) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(sText) ? StartSession<CFastConfigEngine>(device, sText) : std::nullopt;
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FastConfigProcess(int32_t lConfigHandle, uint32_t* pStatus) {
    return GetStatus<CFastConfigEngine>(lConfigHandle, pStatus);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CloseFastConfig(int32_t lConfigHandle) {
    return LibraryCall([&] { return CFastConfigEngine::Stop(lConfigHandle); });
}

int32_t ZAFO_CALL ZAFO_DVR_StartEmailTest(int32_t lUserID) {
    return DeviceCall(lUserID, [&](Device& device) { return StartSession<CEmailTestEngine>(device); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetEmailTestProgress(int32_t lTestHandle, uint32_t* pStatus) {
    return GetStatus<CEmailTestEngine>(lTestHandle, pStatus);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopEmailTest(int32_t lTestHandle) {
    return LibraryCall([&] { return CEmailTestEngine::Stop(lTestHandle); });
}

int32_t ZAFO_CALL ZAFO_DVR_StartNetworkFlowTest(int32_t lUserID, const ZAFO_DVR_NETWORK_FLOW_PARAM* pParam,
                                                ZAFO_NETWORK_FLOW_CALLBACK cbReport, void* pUser) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(pParam) ? StartSession<CNetworkFlowEngine>(device, *pParam, cbReport, pUser)
                                : std::nullopt;
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopNetworkFlowTest(int32_t lTestHandle) {
    return LibraryCall([&] { return CNetworkFlowEngine::Stop(lTestHandle); });
}

int32_t ZAFO_CALL ZAFO_DVR_StartT1Test(int32_t lUserID, const ZAFO_DVR_T1_TEST_PARAM* pParam) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(pParam) ? StartSession<CT1TestEngine>(device, *pParam) : std::nullopt;
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetT1TestStatus(int32_t lTestHandle, int32_t* pStatus) {
    return SessionCall<CT1TestEngine>(lTestHandle,
                                      [&](auto& test) { return Answer(pStatus, test.Status()); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopTT1Test(int32_t lTestHandle) {
    return LibraryCall([&] { return CT1TestEngine::Stop(lTestHandle); });
}
