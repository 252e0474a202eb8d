#include "module/transfer/NetFormat.h"

#include "base/protocol/Report.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/bytes/ByteWriter.h"

namespace quorvex {
namespace {

constexpr uint32_t kCommandFormat = 0x30c00;
constexpr uint32_t kReportNoDisk = 12;
constexpr uint32_t kReportDiskFault = 16;
constexpr uint32_t kReportFormatting = 28;
constexpr uint32_t kReportFormatted = 29;

}  // namespace

bool CNetFormatSession::Start(int32_t disk) {
    const Buffer request = ByteWriter().I32(disk).Take();
    if (m_push.IsNeeded()) return m_push.Request(kCommandFormat, request, [this] { return Listen(); });
    return m_link.Open(kCommandFormat, request) && Listen();
}

FormatProgress CNetFormatSession::Progress() const {
    const std::lock_guard lock(m_lock);
    return m_progress;
}

void CNetFormatSession::SetState(ZAFO_FORMAT_STATE state) {
    const std::lock_guard lock(m_lock);
    m_progress.state = state;
    if (state == ZAFO_FORMAT_FINISHED) m_progress.percent = 100;
}

bool CNetFormatSession::Listen() {
    SetState(ZAFO_FORMAT_RUNNING);
    return m_link.Receive({.onData = SkippingShortFrames([this](const Frame& report) { OnReport(report); }),
                           .onLost = [this](uint32_t error) {
                               LogError("[%d] Format Recv error!", Handle());
                               OnFailure(error);
                           }});
}

void CNetFormatSession::OnReport(const Frame& report) {
    LogInfo("[%d] FormatFormatFormat Recv data, nDatalen = %zu!", Handle(),
            Frame::kHeadSize + report.payload.size());
    if (report.code == kReportFormatting) {
        const std::lock_guard lock(m_lock);
        if (const auto disk = PayloadWord(report, 0)) m_progress.disk = static_cast<int32_t>(*disk);
        if (const auto percent = PayloadWord(report, 1)) m_progress.percent = static_cast<int32_t>(*percent);
        return;
    }
    m_link.Mute();
    if (report.code == kReportFormatted) return SetState(ZAFO_FORMAT_FINISHED);
    if (report.code != kReportNoDisk && report.code != kReportDiskFault) {
        LogError("[%d] Format error: other error!", Handle());
    }
    OnFailure(ZAFO_ERR_NONE);
}

void CNetFormatSession::OnFailure(uint32_t error) {
    SetState(ZAFO_FORMAT_FAILED);
    PostException(ZAFO_EXCEPTION_DISK_FORMAT, error);
}

bool Format3GStart(int32_t userId, int32_t handle, Socket& socket, const AcceptLink& accept) {
    return AttachDeviceLink<CNetFormatEngine>(userId, handle, socket, accept);
}

}  // namespace quorvex
