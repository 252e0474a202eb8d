#include "module/cms/Heartbeat.h"

#include <utility>

#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/Period.h"

namespace quorvex {
namespace {

constexpr uint16_t kTickSeconds = 5;
constexpr uint16_t kDefaultHeartbeatTime = 15;
constexpr uint16_t kLongestHeartbeatTime = 180;
constexpr uint8_t kDefaultOvertimes = 3;

std::chrono::seconds IntervalOf(uint8_t checkClass) {
    switch (checkClass) {
    case 1: return 25s;
    case 2: return 30s;
    default: return 20s;
    }
}

}  // namespace

Heartbeat::Heartbeat(uint8_t checkClass, const ZAFO_DVR_PUSH_HEARTBEAT_PARAM& param)
    : m_interval(IntervalOf(checkClass)),
      m_wHeartbeatTime(param.wHeartbeatTime),
      m_byOvertimes(param.byOvertimes) {}

bool Heartbeat::Touch() {
    m_noData = false;
    m_nTimeOutCounter = 0;
    return std::exchange(m_losses, 0) > 0;
}

bool Heartbeat::Tick() {
    m_sinceCheck += std::chrono::seconds(kTickSeconds);
    if (m_sinceCheck < m_interval) return false;
    m_sinceCheck = 0s;
    return std::exchange(m_noData, true) && m_losses <= m_byOvertimes;
}

Heartbeat::Verdict Heartbeat::CountSilence() {
    // A device that is gone already has nothing more to lose.
    if (m_losses > m_byOvertimes) return {};
    ++m_nTimeOutCounter;
    LogDebug("pCms->m_nTimeOutCounter [%u] pCms->m_wHeartbeatTime[%u]!", m_nTimeOutCounter, m_wHeartbeatTime);
    if (static_cast<uint32_t>(m_interval.count()) * m_nTimeOutCounter - 1 <= m_wHeartbeatTime) return {};
    m_nTimeOutCounter = 0;
    ++m_losses;
    return {.lost = m_losses == 1, .gone = m_losses == m_byOvertimes};
}

bool TackleHeartParam(ZAFO_DVR_PUSH_HEARTBEAT_PARAM& param) {
    if (param.wHeartbeatTime % kTickSeconds != 0 || param.wHeartbeatTime > kLongestHeartbeatTime)
        return Fail(ZAFO_ERR_PARAMETER);
    if (param.wHeartbeatTime == 0) param.wHeartbeatTime = kDefaultHeartbeatTime;
    if (param.byOvertimes == 0) param.byOvertimes = kDefaultOvertimes;
    return true;
}

}  // namespace quorvex
