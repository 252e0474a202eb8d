#include <quorvex/file_upload.h>

#include "base/sdklog/SdkLog.h"
#include "export/ExportFrame.h"
#include "module/inquest/InquestUpload.h"

using namespace quorvex;

namespace {

enum class Unconfirmed { AsItIs, CountsAsFinished };

int32_t GetUploadState(int32_t handle, uint32_t* percent, Unconfirmed rule) {
    return LibraryCall([&]() -> std::optional<int32_t> {
        if (!Required(percent)) return Failure();
        const auto session = CInquestUploadEngine::Find(handle);
        if (!session) return Failure();
        const UploadProgress progress = session->Progress();
        Answer(percent, progress.percent);
        const bool unconfirmed =
            progress.percent == 100 &&
            (progress.state == INQUEST_UPLOAD_RUNNING || progress.state == INQUEST_UPLOAD_NETWORK_FAILURE);
        return unconfirmed && rule == Unconfirmed::CountsAsFinished ? INQUEST_UPLOAD_FINISHED
                                                                    : progress.state;
    });
}

ZAFO_BOOL CloseUpload(int32_t handle, const char* logAs) {
    return LibraryCall([&] {
        if (!CInquestUploadEngine::Stop(handle)) return false;
        LogInfo("Close %s handle %d succ!", logAs, handle);
        return true;
    });
}

}  // namespace

int32_t ZAFO_CALL ZAFO_DVR_InquestUploadFile(int32_t lUserID, const char* sFilePath) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(sFilePath) ? UploadToRoom(device, nullptr, sFilePath) : std::nullopt;
    });
}

int32_t ZAFO_CALL ZAFO_DVR_InquestUploadFile_V30(int32_t lUserID, const ZAFO_DVR_INQUEST_ROOM* pRoom,
                                                 const char* sFilePath) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(pRoom, sFilePath) ? UploadToRoom(device, pRoom, sFilePath) : std::nullopt;
    });
}

int32_t ZAFO_CALL ZAFO_DVR_InquestGetUploadState(int32_t lUploadHandle, uint32_t* pPercent) {
    return GetUploadState(lUploadHandle, pPercent, Unconfirmed::AsItIs);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestUploadClose(int32_t lUploadHandle) {
    return CloseUpload(lUploadHandle, "Upload");
}

int32_t ZAFO_CALL ZAFO_DVR_UploadFile(int32_t lUserID, uint32_t dwUploadType, const void* pExtra,
                                      uint32_t dwExtraLength, const char* sFilePath) {
    return LibraryCall([&]() -> std::optional<int32_t> {
        // Any of these is a parameter error, a user that is not logged in too.
        const std::optional<Device> device = Device::Find(lUserID);
        if (!device || !sFilePath || dwUploadType != ZAFO_UPLOAD_WITH_CONDITION)
            return Fail(ZAFO_ERR_PARAMETER);
        return UploadWithCondition(*device, BytesAt(pExtra, dwExtraLength), sFilePath);
    });
}

int32_t ZAFO_CALL ZAFO_DVR_GetUploadState(int32_t lUploadHandle, uint32_t* pPercent) {
    return GetUploadState(lUploadHandle, pPercent, Unconfirmed::CountsAsFinished);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UploadClose(int32_t lUploadHandle) {
    return CloseUpload(lUploadHandle, "Upload file");
}
