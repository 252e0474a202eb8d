#include "module/statusword/StatusWordSession.h"

#include <quorvex/jobs.h>

#include "base/protocol/Report.h"
#include "base/sdklog/SdkLog.h"

namespace quorvex {

bool CStatusWordSession::StartJob(uint32_t command, Bytes body, const OpenRules& rules) {
    return m_link.Open(command, body, rules) &&
           m_link.Receive({.onData = SkippingShortFrames([this](const Frame& report) { OnReport(report); }),
                           .onLost = [this](uint32_t error) { OnLost(error); }});
}

void CStatusWordSession::OnReport(const Frame& report) {
    LogDebug("nStatus  = %u", report.code);
    m_status = report.code;
    if (IsFinal(report.code)) m_link.Close();
}

void CStatusWordSession::OnLost(uint32_t error) {
    m_status = ZAFO_JOB_LINK_LOST;
    m_link.Close();
    OnLinkLost(error);
}

}  // namespace quorvex
