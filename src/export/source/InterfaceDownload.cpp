#include "export/ExportFrame.h"
#include "module/download/DownloadSession.h"
#include "module/player/SaveFile.h"

using namespace quorvex;

int32_t ZAFO_CALL ZAFO_DVR_StartDownload(int32_t lUserID, uint32_t dwKind, const void* pCond,
                                         uint32_t dwCondSize, const char* sLocalFile) {
    return DeviceCall(lUserID, [&](Device& device) -> std::optional<int32_t> {
        if (!CheckFileName(sLocalFile)) return Failure();
        return StartSession<CDownloadEngine>(device, dwKind, BytesAt(pCond, dwCondSize), sLocalFile);
    });
}

int32_t ZAFO_CALL ZAFO_DVR_GetDownloadState(int32_t lHandle, uint32_t* pPercent) {
    return SessionCall<CDownloadEngine>(lHandle, [&](auto& session) -> std::optional<int32_t> {
        const auto [state, percent] = session.GetDownloadProgress();
        if (!Answer(pPercent, percent)) return Failure();
        return state;
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopDownload(int32_t lHandle) {
    return LibraryCall([&] { return CDownloadEngine::Stop(lHandle); });
}
