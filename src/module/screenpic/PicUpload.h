#pragma once

#include "base/upload/FileSender.h"
#include "module/screenpic/PictureSession.h"

namespace quorvex {

class CPicUploadSession : public CPictureSession {
public:
    using CPictureSession::CPictureSession;

    bool Start(const std::string& path, const ZAFO_DVR_PIC_UPLOAD_PARAM& param);

private:
    void SessionStop() override { m_sender.Finish(); }
    void OnReport(const Frame& report);
    void OnLost(uint32_t error);

    SessionLink m_link{*this};
    FileSender m_sender{*this, m_link};
};

}  // namespace quorvex
