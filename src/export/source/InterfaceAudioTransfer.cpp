#include <quorvex/audio_transfer.h>

#include "export/ExportFrame.h"
#include "module/audio/AudioUploadDownloadSession.h"

using namespace quorvex;

namespace {

using Engine = CAudioUploadDownloadEngine;

int32_t Progress(int32_t handle) {
    return SessionCall<Engine>(handle,
                               [](auto& transfer) { return std::optional(transfer.GetAudioProgress()); });
}

int32_t State(int32_t handle) {
    return SessionCall<Engine>(handle, [](auto& transfer) { return std::optional(transfer.GetFileState()); });
}

ZAFO_BOOL Stop(int32_t handle) {
    return LibraryCall([&] { return Engine::Stop(handle); });
}

}  // namespace

int32_t ZAFO_CALL ZAFO_DVR_StartUploadAudio(int32_t lUserID, uint32_t dwRequestWord, uint32_t dwAudioType,
                                            const char* sPath) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(sPath) ? StartUploadAudio(device, dwRequestWord, dwAudioType, sPath) : std::nullopt;
    });
}

int32_t ZAFO_CALL ZAFO_DVR_StartUploadFile(int32_t lUserID, const ZAFO_DVR_UPLOAD_FILE_PARAM* pParam) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(pParam) ? StartUploadFile(device, *pParam) : std::nullopt;
    });
}

int32_t ZAFO_CALL ZAFO_DVR_StartDownloadAudio(int32_t lUserID, uint32_t dwRequestWord, const char* sPath) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(sPath) ? StartDownloadAudio(device, dwRequestWord, sPath) : std::nullopt;
    });
}

int32_t ZAFO_CALL ZAFO_DVR_StartDownloadFile(int32_t lUserID, const ZAFO_DVR_DOWNLOAD_FILE_PARAM* pParam) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(pParam) ? StartDownloadFile(device, *pParam) : std::nullopt;
    });
}

int32_t ZAFO_CALL ZAFO_DVR_GetAudioProgress(int32_t lHandle) {
    return Progress(lHandle);
}

int32_t ZAFO_CALL ZAFO_DVR_GetUploadFileProgress(int32_t lHandle) {
    return Progress(lHandle);
}

int32_t ZAFO_CALL ZAFO_DVR_GetDownloadFileProgress(int32_t lHandle) {
    return Progress(lHandle);
}

int32_t ZAFO_CALL ZAFO_DVR_GetUploadFileState(int32_t lHandle) {
    return State(lHandle);
}

int32_t ZAFO_CALL ZAFO_DVR_GetDownloadFileState(int32_t lHandle) {
    return State(lHandle);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopAudioOperate(int32_t lHandle) {
    return Stop(lHandle);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopDownloadFile(int32_t lHandle) {
    return Stop(lHandle);
}

int32_t ZAFO_CALL ZAFO_DVR_StopUploadFile(int32_t lHandle) {
    return Stop(lHandle) ? 1 : -1;
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AudioCtrl(int32_t lUserID, uint32_t dwFirstWord, uint32_t dwSecondWord) {
    return DeviceCall(lUserID, [&](Device& device) { return AudioCtrl(device, dwFirstWord, dwSecondWord); });
}
