#include <quorvex/player.h>
#include <quorvex/sdk.h>

#include "export/ExportFrame.h"
#include "module/player/DecodeCards.h"
#include "module/player/SoftDecodePlayer.h"

using namespace quorvex;

int32_t ZAFO_CALL ZAFO_DVR_IsSupport() {
    return LibraryCall([] {
        constexpr uint32_t kAllCapabilities = 0x1FF;
        const auto capabilities = SoftPlayerGetCaps();
        return capabilities == 0u ? kAllCapabilities : capabilities;
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InitDDrawDevice() {
    return LibraryCall(SoftPlayerInitDDrawDevice);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ReleaseDDrawDevice() {
    return LibraryCall(SoftPlayerReleaseDDrawDevice);
}

int32_t ZAFO_CALL ZAFO_DVR_GetDDrawDeviceTotalNums() {
    return LibraryCall(SoftPlayerGetDDrawDeviceTotalNums);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDDrawDevice(int32_t lPort, uint32_t dwDevice) {
    return LibraryCall([&] { return SoftPlayerSetDDrawDevice(lPort, dwDevice); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InitDevice_Card(uint32_t* pChannelCount) {
    return LibraryCall([&] {
        const auto count = HardPlayerInitDevice();
        if (count && pChannelCount) *pChannelCount = *count;
        return count.has_value();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ReleaseDevice_Card() {
    return LibraryCall(HardPlayerReleaseDevice);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InitDDraw_Card(uint32_t dwFirst, uint32_t dwSecond) {
    return LibraryCall([&] { return HardPlayerInitDDraw(dwFirst, dwSecond); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ReleaseDDraw_Card() {
    return LibraryCall(HardPlayerReleaseDDraw);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_RefreshSurface_Card() {
    return LibraryCall(HardPlayerRefreshSurface);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClearSurface_Card() {
    return LibraryCall(HardPlayerClearSurface);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_RestoreSurface_Card() {
    return LibraryCall(HardPlayerRestoreSurface);
}

uint32_t ZAFO_CALL ZAFO_DVR_GetCardLastError_Card() {
    return LibraryCallKeepingPriorError([] { return std::optional(HardPlayerGetLastCode()); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDspErrMsg_Card(uint32_t dwFirst, uint32_t dwSecond) {
    return LibraryCall([&] { return HardPlayerSetDspErrMsg(dwSecond, dwFirst); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ResetDSP_Card(int32_t lChannel) {
    return LibraryCall([&] { return HardPlayerResetDsp(lChannel); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetSerialNum_Card(int32_t lChannel, void* pSerialNumber) {
    return LibraryCall([&] { return HardPlayerGetSerialNo(lChannel, pSerialNumber); });
}
