#include <quorvex/screen_picture.h>

#include "base/sdklog/SdkLog.h"
#include "export/ExportFrame.h"
#include "module/screenpic/PicUpload.h"
#include "module/screenpic/PicView.h"

using namespace quorvex;

namespace {

std::optional<int32_t> LogViewStart(std::optional<int32_t> handle) {
    if (handle) LogInfo("Start Picture Preview %d succ!", *handle);
    return handle;
}

ZAFO_BOOL Close(int32_t handle) {
    return LibraryCall([&] {
        if (!CPicUploadEngine::Stop(handle)) return false;
        LogInfo("Close upload handle %d succ!", handle);
        return true;
    });
}

}  // namespace

int32_t ZAFO_CALL ZAFO_DVR_PicUpload(int32_t lUserID, const char* sFileName,
                                     const ZAFO_DVR_PIC_UPLOAD_PARAM* pParam) {
    return DeviceCall(lUserID, [&](Device& device) -> std::optional<int32_t> {
        if (!Required(sFileName, pParam)) return Failure();
        const auto handle = StartSession<CPicUploadEngine, CPicUploadSession>(device, sFileName, *pParam);
        if (handle) LogInfo("Start upload %d succ!", *handle);
        return handle;
    });
}

int32_t ZAFO_CALL ZAFO_DVR_GetPicUploadProgress(int32_t lUploadHandle) {
    return SessionCall<CPicUploadEngine>(lUploadHandle,
                                         [](auto& upload) { return std::optional(upload.Progress()); });
}

int32_t ZAFO_CALL ZAFO_DVR_GetPicUploadState(int32_t lUploadHandle) {
    return SessionCall<CPicUploadEngine>(lUploadHandle,
                                         [](auto& upload) { return std::optional(upload.State()); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CloseUploadHandle(int32_t lUploadHandle) {
    return Close(lUploadHandle);
}

int32_t ZAFO_CALL ZAFO_DVR_StartPicPreview(int32_t lUserID, const ZAFO_DVR_PIC_PREVIEW_PARAM* pParam,
                                           ZAFO_PIC_VIEW_CALLBACK cbData, void* pUser) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(pParam) ? LogViewStart(StartPicPreview(device, *pParam, cbData, pUser))
                                : std::nullopt;
    });
}

int32_t ZAFO_CALL ZAFO_DVR_StartScreenPic(int32_t lUserID, uint32_t dwValue, ZAFO_PIC_VIEW_CALLBACK cbData,
                                          void* pUser) {
    return DeviceCall(lUserID, [&](Device& device) {
        return LogViewStart(StartScreenPic(device, dwValue, cbData, pUser));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPicViewDataCallBack(int32_t lViewHandle, ZAFO_PIC_VIEW_CALLBACK cbData,
                                                    void* pUser) {
    return SessionCall<CPicUploadEngine>(lViewHandle,
                                         [&](auto& view) { view.SetDataCallback(cbData, pUser); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopScreenPic(int32_t lViewHandle) {
    return Close(lViewHandle);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PicViewRequest(int32_t lUserID, const ZAFO_DVR_PIC_VIEW_REQUEST* pRequest) {
    return LibraryCall([&] { return Required(pRequest) && RequestPicView(lUserID, *pRequest); });
}
