#pragma once

#include <quorvex/upgrade.h>

#include "base/baseengine/BaseModule.h"
#include "base/session/SessionLink.h"

namespace quorvex {

// Watches a device of a video control system fetch its own firmware.
class CDVCSUpgradeSession : public CDeviceSession {
public:
    using CDeviceSession::CDeviceSession;

    bool Start(const ZAFO_DVR_DVCS_UPGRADE_PARAM& param, ZAFO_DVCS_UPGRADE_CALLBACK callback, void* user);

private:
    void SessionStop() override;
    bool LinkToDvr();
    void OnReport(const Frame& report);
    void OnLost(uint32_t error);
    void Tell(ZAFO_UPGRADE_STATE state, uint32_t percent);

    Buffer m_request;
    uint32_t m_percent = 0;
    CallbackSlot<ZAFO_DVCS_UPGRADE_CALLBACK> m_onProgress{Gate()};
    SessionLink m_link{*this};
};

using CDVCSUpgradeEngine = CBaseModule<CDVCSUpgradeSession, ModuleId::DvcsUpgrade>;

bool StopDvcsUpgrade(int32_t userId, const ZAFO_DVR_DVCS_UPGRADE_PARAM& param, int32_t handle);

}  // namespace quorvex
