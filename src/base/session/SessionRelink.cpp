// SessionLink's rule for a lost link: reconnect, or report the loss.
#include "base/globalcontrol/GlobalCtrl.h"
#include "base/protocol/AsyncIOManager.h"
#include "base/sdklog/SdkLog.h"
#include "base/session/SessionLink.h"
#include "jorm/Period.h"

namespace quorvex {
namespace {

constexpr auto kOncePerSecond = 1s;

}  // namespace

bool SessionLink::Relink(const RelinkRules& rules, const std::function<bool()>& attempt) {
    if (m_session.IsStopping()) return false;
    const auto [enabled, intervalMs] = GetGlobalCtrl().GetReconnect();
    if (!enabled || !rules.mayReconnect) {
        ReportLoss(rules);
        return false;
    }
    const auto relink = [this, rules, attempt] {
        if (rules.oncePerSecond && !m_session.Pause(Period(kOncePerSecond))) return false;
        m_session.PostException(rules.reconnecting);
        if (!attempt()) return false;
        m_session.PostException(rules.reconnected);
        if (rules.onReconnected) rules.onReconnected();
        return true;
    };
    // The first attempt of a kind that waits a second waits too, so each attempt makes its own pause.
    if (Reconnect(rules.oncePerSecond ? 0 : intervalMs, relink)) return true;
    return RelinkWithoutThread(rules, attempt, GlobalCtrl::RelinkPauseMs(intervalMs));
}

// The application hears of it as of any attempt that failed.
bool SessionLink::RelinkWithoutThread(const RelinkRules& rules, const std::function<bool()>& attempt,
                                      uint32_t pauseMs) {
    if (m_session.IsStopping()) return false;
    LogError("[%d] %s create ReConnectThread failed[syserr: %d]", m_session.Handle(), rules.kind,
             JORM_GetLastError());
    m_session.PostException(rules.reconnecting);
    if (rules.withoutThread == RetryWithoutThread::AtNextLimit) return true;
    const auto again = [this, rules, attempt, owner = m_session.weak_from_this()] {
        if (const auto keptAlive = owner.lock()) Relink(rules, attempt);
    };
    if (PostAfter(pauseMs, again)) return true;
    // Not even the timer's thread could be had: the loss is final.
    Close();
    if (rules.onLoss) rules.onLoss();
    return false;
}

void SessionLink::ReportLoss(const RelinkRules& rules) {
    if (!rules.onLoss) return;
    const auto report = [this, onLoss = rules.onLoss] {
        Close();
        onLoss();
    };
    // Without a worker it is reported at once, and the link closes at the stop.
    if (!rules.lossOnWorker) return report();
    if (!m_session.StartWorker(report)) rules.onLoss();
}

}  // namespace quorvex
