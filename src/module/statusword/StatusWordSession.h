#pragma once

#include "base/session/DeviceSession.h"
#include "base/session/SessionLink.h"

namespace quorvex {

// A job that one command starts, and of which the device tells nothing but a status word from time to time.
class CStatusWordSession : public CDeviceSession {
public:
    using CDeviceSession::CDeviceSession;

    // The device's last word: 0 before the first, ZAFO_JOB_LINK_LOST after a lost link.
    uint32_t Status() const { return m_status; }

protected:
    bool StartJob(uint32_t command, Bytes body, const OpenRules& rules = {});

    // Whether the word ends the job, so that nothing after it counts.
    virtual bool IsFinal(uint32_t /*status*/) const { return false; }
    virtual void OnLinkLost(uint32_t /*error*/) {}

private:
    void SessionStop() override { m_link.Close(); }
    void OnReport(const Frame& report);
    void OnLost(uint32_t error);

    std::atomic<uint32_t> m_status = 0;
    SessionLink m_link{*this};
};

}  // namespace quorvex
