// Decides from the silence on a registered link when its device is lost, and when it is gone.
#pragma once

#include <quorvex/callbacks.h>

#include <chrono>

namespace quorvex {

// It has no lock and no clock of its own.
class Heartbeat {
public:
    struct Verdict {
        bool lost = false;  // the first loss since data came
        bool gone = false;  // the loss that uses up the device's allowance
    };

    Heartbeat(uint8_t checkClass, const ZAFO_DVR_PUSH_HEARTBEAT_PARAM& param);

    std::chrono::seconds CheckInterval() const { return m_interval; }

    // True when the device was lost until now.
    bool Touch();
    // Every 5 seconds. True at the end of a whole check interval without data.
    bool Tick();
    // For such an interval, a receive time-out of the link, or its error.
    Verdict CountSilence();

private:
    const std::chrono::seconds m_interval;
    const uint32_t m_wHeartbeatTime;
    const uint32_t m_byOvertimes;
    std::chrono::seconds m_sinceCheck{0};
    bool m_noData = false;
    uint32_t m_nTimeOutCounter = 0;
    uint32_t m_losses = 0;
};

// Fills in the defaults. Error 17 for a time that is above 180 or no multiple of 5.
bool TackleHeartParam(ZAFO_DVR_PUSH_HEARTBEAT_PARAM& param);

}  // namespace quorvex
