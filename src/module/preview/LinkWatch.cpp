#include "module/preview/LinkWatch.h"

#include <quorvex/errors.h>

#include "base/sdklog/SdkLog.h"
#include "base/session/SilenceRule.h"
#include "jorm/Period.h"
#include "module/preview/ExchangeProxy.h"

namespace quorvex {

// The link reports its silence at each tick of the watch, and both raise one count.
static_assert(kSilenceRules[static_cast<size_t>(SilenceKind::LiveView)].intervalMs ==
              IExchangeProxy::kTick.count());

void LinkWatch::Begin(bool countsSilence) {
    m_maxTicks = SilenceOf(SilenceKind::LiveView).limit;
    m_countsSilence = countsSilence;
    m_silentTicks = 0;
    m_broken = false;
    m_heard.Reset();
    AwaitNews();
}

// The step is turned off before the count is cleared, and each change turns it on after it is made, so a
// change that a block misses leaves the step on for the next one.
void LinkWatch::Hear() {
    m_steps.Turn(BlockSteps::Step::Watch, false);
    if (m_silentTicks != 0) m_silentTicks = 0;
    if (!m_heard.IsSet()) m_heard.Set();
}

void LinkWatch::ForgetLoss() {
    m_silentTicks = 0;
    m_broken = false;
    m_lostForGood = false;
    m_lossReported = false;
}

void LinkWatch::OnSilence(bool reconnecting) {
    m_heard.Set();
    const uint32_t ticks = m_countsSilence ? ++m_silentTicks : m_silentTicks.load();
    if (m_countsSilence) AwaitNews();
    LogError("[%d] preview recv timeout [%u], rct[%d], maxtimes[%u]!", m_session.Handle(), ticks,
             reconnecting, m_maxTicks.load());
}

void LinkWatch::OnError(uint32_t error) {
    LogError("[%d] preview recv error[%u]!", m_session.Handle(), error);
    if (error == ZAFO_ERR_OUT_OF_RESOURCES) m_lostForGood = true;
    m_broken = true;
    m_heard.Set();
}

LinkWatch::Action LinkWatch::Tick(bool mayReconnect, bool reconnecting) {
    const bool gone = m_broken || m_silentTicks >= m_maxTicks;
    if (m_lostForGood || (gone && !mayReconnect))
        return m_lossReported.exchange(true) ? Action::None : Action::ReportLoss;
    if (reconnecting) return Action::None;
    if (gone) {
        m_silentTicks = 0;
        m_broken = false;
        return Action::Reconnect;
    }
    const uint32_t ticks = m_countsSilence ? ++m_silentTicks : 0;
    if (m_countsSilence) AwaitNews();
    if (ticks >= 2) {
        LogDebug("[%d] (TimeoutCallBack)preview recv timeout [%u], rct[%d], maxtimes[%u]!",
                 m_session.Handle(), ticks, reconnecting, m_maxTicks.load());
    }
    return Action::KeepAlive;
}

void LinkWatch::AwaitFirstReport() const {
    if (!m_session.IsStopping()) m_heard.Wait(Period(IExchangeProxy::kTick));
}

}  // namespace quorvex
