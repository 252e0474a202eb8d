#pragma once

#include <quorvex/jobs.h>

#include "base/baseengine/BaseModule.h"
#include "base/session/DeviceSession.h"
#include "base/session/SessionLink.h"

namespace quorvex {

class CNetworkFlowSession : public CDeviceSession {
public:
    using CDeviceSession::CDeviceSession;

    bool Start(const ZAFO_DVR_NETWORK_FLOW_PARAM& param, ZAFO_NETWORK_FLOW_CALLBACK callback, void* user);

private:
    void SessionStop() override { m_link.Close(); }
    void OnReport(Bytes packet);
    void OnLost(uint32_t error);

    CallbackSlot<ZAFO_NETWORK_FLOW_CALLBACK> m_onReport{Gate()};
    SessionLink m_link{*this};
};

using CNetworkFlowEngine = CBaseModule<CNetworkFlowSession, ModuleId::NetworkFlow>;

}  // namespace quorvex
