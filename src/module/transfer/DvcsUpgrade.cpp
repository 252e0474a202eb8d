#include "module/transfer/DvcsUpgrade.h"

#include "base/globalcontrol/GlobalCtrl.h"
#include "base/protocol/Report.h"
#include "base/sdklog/SdkLog.h"
#include "base/session/CommandRunner.h"
#include "base/usercontrol/Device.h"
#include "base/wire/Converter.h"

namespace quorvex {
namespace {

// Both starts and stops the job.
constexpr uint32_t kCommandDvcsUpgrade = 0x1119cb;

void ConvertStartRequest(OnWire<56> wire, ZAFO_DVR_DVCS_UPGRADE_PARAM& param) {
    wire.SizeWord(param, kVersionErrorBothWays);
    wire.At(4, param.dwField4);
    wire.At(8, param.dwField8);
}

void ConvertStopRequest(OnWire<56> wire, ZAFO_DVR_DVCS_UPGRADE_PARAM& param) {
    wire.SizeWord(param);
    wire.At(4, param.dwField4);
    wire.At(8, param.dwField8);
    wire.At(12, param.byField12);
}

}  // namespace

bool CDVCSUpgradeSession::Start(const ZAFO_DVR_DVCS_UPGRADE_PARAM& param, ZAFO_DVCS_UPGRADE_CALLBACK callback,
                                void* user) {
    std::optional<Buffer> request = ToWire(ConvertStartRequest, param);
    if (!request) return Failure();
    LogInfo("[%d]StartUpgrade in", Handle());
    m_request = std::move(*request);
    m_onProgress.Store(callback, user);
    return LinkToDvr();
}

void CDVCSUpgradeSession::SessionStop() {
    LogInfo("[%d]StopUpgrade in", Handle());
    m_link.Close();
}

bool CDVCSUpgradeSession::LinkToDvr() {
    return m_link.Open(kCommandDvcsUpgrade, m_request) &&
           m_link.Receive({.onData = SkippingShortFrames([this](const Frame& report) { OnReport(report); }),
                           .onLost = [this](uint32_t error) { OnLost(error); }});
}

void CDVCSUpgradeSession::OnReport(const Frame& report) {
    if (report.code == kReportProgress) {
        LogInfo("[%d] Uploading...", Handle());
        m_percent = PayloadWord(report, 0).value_or(m_percent);
        return Tell(ZAFO_UPGRADE_RUNNING, m_percent);
    }
    m_link.Mute();
    if (report.code == kReportFinished) {
        LogInfo("[%d] Upload finish!", Handle());
        Tell(ZAFO_UPGRADE_FINISHED, 100);
    } else if (report.code == kReportFailed) {
        LogError("[%d] Upload failed!", Handle());
        Tell(ZAFO_UPGRADE_FAILED, 0);
    } else {
        // Nothing is read after it, so the job could never end by itself.
        LogError("[%d] Upload unknown status[%u]!", Handle(), report.code);
        Tell(ZAFO_UPGRADE_FAILED, 0);
    }
}

void CDVCSUpgradeSession::Tell(ZAFO_UPGRADE_STATE state, uint32_t percent) {
    const ZAFO_DVR_DVCS_UPGRADE_PROGRESS progress{.dwPercent = percent,
                                                  .dwState = static_cast<uint32_t>(state)};
    m_onProgress(Handle(), &progress, uint32_t{sizeof progress});
}

void CDVCSUpgradeSession::OnLost(uint32_t error) {
    if (error == ZAFO_ERR_OUT_OF_RESOURCES)
        return LogError("Upgrade Index [%d] err %u alloc!", Handle(), error);
    LogError("Upgrade Index [%d] recv error[%u]!", Handle(), error);
    const auto [enabled, intervalMs] = GetGlobalCtrl().GetReconnect();
    if (!enabled) return m_link.Close();
    m_link.Reconnect(intervalMs, [this] {
        LogInfo("Upgrade Index [%d] LinkToDVR!", Handle());
        if (LinkToDvr()) return true;
        LogError("Upgrade Index [%d] LinkToDVR failed!", Handle());
        return false;
    });
}

bool StopDvcsUpgrade(int32_t userId, const ZAFO_DVR_DVCS_UPGRADE_PARAM& param, int32_t handle) {
    // The request's errors come before the user's.
    const std::optional<Buffer> request = ToWire(ConvertStopRequest, param);
    if (!request) return Failure();
    const std::optional<Device> device = Device::Find(userId);
    return device && SimpleCommandToDvr(*device, kCommandDvcsUpgrade, *request) &&
           CDVCSUpgradeEngine::Stop(handle);
}

}  // namespace quorvex
