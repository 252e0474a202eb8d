#include "module/transfer/UpgradeSession.h"

#include "base/protocol/Report.h"
#include "base/sdklog/SdkLog.h"

namespace quorvex {
namespace {

constexpr uint32_t kReportFlashFailed = 22;
constexpr uint32_t kReportWrongLanguage = 38;

}  // namespace

std::optional<UploadSource> CUpgradeSession::OpenFirmware(const std::string& path) const {
    std::optional<UploadSource> file = UploadSource::Open(path);
    if (file) LogInfo("[%d] Upgrade file length: %u", Handle(), file->Length());
    return file;
}

bool CUpgradeSession::Transfer(UploadSource file, SendPlan plan) {
    plan.isFirmware = true;
    plan.onFailed = [this](uint32_t error) {
        m_state = error == ZAFO_ERR_SEND ? ZAFO_UPGRADE_LINK_LOST : ZAFO_UPGRADE_FAILED;
    };
    return m_link.Receive({.onData = SkippingShortFrames([this](const Frame& report) { OnReport(report); }),
                           .onLost = [this](uint32_t error) { OnLost(error); }}) &&
           m_sender.Start(std::move(file), std::move(plan));
}

void CUpgradeSession::End(ZAFO_UPGRADE_STATE state) {
    m_state = state;
    m_sender.Finish();
}

void CUpgradeSession::OnReport(const Frame& report) {
    switch (report.code) {
    case kReportProgress:
        if (const auto percent = PayloadWord(report, 1)) m_progress = static_cast<int32_t>(*percent);
        LogInfo("[%d] Upgrading...[%d]", Handle(), Progress());
        return m_sender.Acknowledge();
    case kReportFinished:
        LogInfo("[%d] Upgrade finished!", Handle());
        m_progress = 100;
        return End(ZAFO_UPGRADE_FINISHED);
    case kReportFlashFailed:
    case kReportFailed:
        LogError("[%d] Upgrade failed with [%u]!", Handle(), report.code);
        return End(report.code == kReportFailed ? ZAFO_UPGRADE_FAILED : ZAFO_UPGRADE_FLASH_FAILED);
    case kReportWrongLanguage:
        LogError("[%d] Upgrade language mismatch!", Handle());
        return End(ZAFO_UPGRADE_WRONG_LANGUAGE);
    default: return m_sender.Finish();
    }
}

void CUpgradeSession::OnLost(uint32_t error) {
    if (error == ZAFO_ERR_RECEIVE_TIMEOUT) {
        LogError("[%d] Upgrade timeout!", Handle());
    } else {
        LogError("[%d] Upgrade recv error[%u]!", Handle(), error);
    }
    End(ZAFO_UPGRADE_LINK_LOST);
}

}  // namespace quorvex
