// Uploads that announce a file by name and length, to an interrogation-room recorder or another device.
#pragma once

#include <quorvex/file_upload.h>

#include "base/baseengine/BaseModule.h"
#include "base/session/DeviceSession.h"
#include "base/upload/FileSender.h"

namespace quorvex {

struct UploadProgress {
    INQUEST_UPLOAD_STATE state = INQUEST_UPLOAD_NOT_STARTED;
    uint32_t percent = 0;
};

class CInquestUploadSession : public CDeviceSession {
public:
    using CDeviceSession::CDeviceSession;

    // The request is `lead`, then the file's name and length.
    bool Start(const std::string& path, uint32_t command, Bytes lead);
    UploadProgress Progress() const;

private:
    void SessionStop() override { m_sender.Finish(); }
    void InquestUploadRecvCallBack(const Frame& report);
    void OnLost(uint32_t error);

    std::atomic<INQUEST_UPLOAD_STATE> m_state = INQUEST_UPLOAD_NOT_STARTED;
    std::atomic<uint32_t> m_percent = 0;
    SessionLink m_link{*this};
    FileSender m_sender{*this, m_link};
};

using CInquestUploadEngine = CBaseModule<CInquestUploadSession, ModuleId::InquestUpload>;

// The room is named only to a device that has several.
std::optional<int32_t> UploadToRoom(const Device& device, const ZAFO_DVR_INQUEST_ROOM* room,
                                    const std::string& path);
// `condition` is the caller's ZAFO_DVR_TRANSFER_COND.
std::optional<int32_t> UploadWithCondition(const Device& device, Bytes condition, const std::string& path);

}  // namespace quorvex
