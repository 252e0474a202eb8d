#include "module/screenpic/PicUpload.h"

#include "base/protocol/Report.h"
#include "base/sdklog/SdkLog.h"
#include "base/wire/Converter.h"
#include "jorm/bytes/ByteWriter.h"

namespace quorvex {
namespace {

constexpr uint32_t kCommandPicUpload = 0x11131a;
constexpr size_t kFileLengthOffset = 16;

void ConvertPicUploadParam(OnWire<80> wire, ZAFO_DVR_PIC_UPLOAD_PARAM& param) {
    wire.SizeWord(param, kVersionErrorBothWays);
    wire.At(4, param.byField4);
    wire.At(5, param.byField5);
    wire.At(8, param.byField8);
    wire.At(9, param.byField9);
    wire.At(12, param.wField12);
    wire.At(14, param.wField14);
    wire.At(20, param.byField16);
}

}  // namespace

bool CPicUploadSession::Start(const std::string& path, const ZAFO_DVR_PIC_UPLOAD_PARAM& param) {
    std::optional<Buffer> request = ToWire(ConvertPicUploadParam, param);
    if (!request) return Failure();
    std::optional<UploadSource> file = UploadSource::Open(path);
    if (!file) return Failure();
    LogInfo("[%d] Upload file length: %u", Handle(), file->Length());
    if (file->Length() == 0) return Fail(ZAFO_ERR_FILE_FORMAT);
    CopyBytes(MutableBytes(*request).subspan(kFileLengthOffset), ByteWriter().U32(file->Length()).View());

    SendPlan plan = SendPlan::InLockStep();
    plan.onFailed = [this](uint32_t error) {
        m_state = error == ZAFO_ERR_SEND ? ZAFO_PICUPLOAD_LINK_LOST : ZAFO_PICUPLOAD_FAILED;
    };
    // The reply to the request asks for the first piece.
    m_sender.Acknowledge();
    return m_link.Open(kCommandPicUpload, *request) &&
           m_link.Receive({.onData = SkippingShortFrames([this](const Frame& report) { OnReport(report); }),
                           .onLost = [this](uint32_t error) { OnLost(error); }}) &&
           m_sender.Start(std::move(*file), std::move(plan));
}

void CPicUploadSession::OnReport(const Frame& report) {
    if (report.code == kReportProgress) {
        LogInfo("[%d] Uploading...", Handle());
        m_progress = static_cast<int32_t>(m_sender.Percent());
        return m_sender.Acknowledge();
    }
    if (report.code == kReportFinished) {
        LogInfo("[%d] Upload finish!", Handle());
        m_progress = 100;
        m_state = ZAFO_PICUPLOAD_FINISHED;
    } else if (report.code == kReportFailed) {
        LogError("[%d] Upload failed!", Handle());
        m_state = ZAFO_PICUPLOAD_FAILED;
    }
    m_sender.Finish();
}

void CPicUploadSession::OnLost(uint32_t error) {
    if (error == ZAFO_ERR_RECEIVE_TIMEOUT) {
        LogError("[%d] Upload timeout!", Handle());
    } else {
        LogError("[%d] Upload recv error[%u]!", Handle(), error);
    }
    m_state = ZAFO_PICUPLOAD_LINK_LOST;
    m_sender.Finish();
}

}  // namespace quorvex
