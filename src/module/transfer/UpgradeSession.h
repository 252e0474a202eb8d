#pragma once

#include <quorvex/upgrade.h>

#include "base/baseengine/BaseModule.h"
#include "base/session/DeviceSession.h"
#include "base/upload/FileSender.h"

namespace quorvex {

struct alignas(uint16_t) UpgradeStep {
    uint8_t step = 0;
    uint8_t subStep = 0;
};

// What the two ways of sending a firmware have in common: the state, and the reports that end the transfer.
class CUpgradeSession : public CDeviceSession {
public:
    using CDeviceSession::CDeviceSession;

    int32_t State() const { return m_state; }
    int32_t Progress() const { return m_progress; }
    virtual std::optional<UpgradeStep> Step() const { return Fail(ZAFO_ERR_CALL_ORDER); }

protected:
    std::optional<UploadSource> OpenFirmware(const std::string& path) const;
    // On the open link.
    bool Transfer(UploadSource file, SendPlan plan);
    void End(ZAFO_UPGRADE_STATE state);
    virtual void OnReport(const Frame& report);

    SessionLink m_link{*this};
    FileSender m_sender{*this, m_link};

private:
    void SessionStop() override { m_sender.Finish(); }
    void OnLost(uint32_t error);

    std::atomic<int32_t> m_state = ZAFO_UPGRADE_RUNNING;
    std::atomic<int32_t> m_progress = 0;
};

// Both ways share one table, since the same exports take their handles.
using CNetUpgradeEngine = CBaseModule<CUpgradeSession, ModuleId::Upgrade>;

}  // namespace quorvex
