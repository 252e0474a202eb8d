#pragma once

#include <quorvex/jobs.h>

#include "base/baseengine/BaseModule.h"
#include "base/session/DeviceSession.h"
#include "base/session/SessionLink.h"

namespace quorvex {

class CT1TestSession : public CDeviceSession {
public:
    using CDeviceSession::CDeviceSession;

    bool Start(const ZAFO_DVR_T1_TEST_PARAM& param);
    int32_t Status() const { return m_status; }

private:
    void SessionStop() override { m_link.Close(); }
    void OnBlock(Bytes block);
    void OnLost(uint32_t error);

    std::atomic<int32_t> m_status = ZAFO_T1_TEST_RUNNING;
    CallbackSlot<ZAFO_T1_TEST_CALLBACK> m_onData{Gate()};
    SessionLink m_link{*this};
};

using CT1TestEngine = CBaseModule<CT1TestSession, ModuleId::T1Test>;

}  // namespace quorvex
