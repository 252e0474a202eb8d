#include "base/baseengine/TimeoutProxy.h"

#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/Period.h"
#include "jorm/StackSize.h"
#include "jorm/Types.h"

namespace quorvex {

bool CTimeoutProxy::TimeoutProxyRegister(const CBaseSession& session, Job tick) {
    const std::lock_guard lock(m_lock);
    if (!m_ticker) {
        auto ticker = std::make_unique<Ticker>();
        if (!ticker->thread.Start([this, &stop = ticker->stop] { TimeoutProxyThread(stop); },
                                  StackOf(ThreadKind::AlarmTicker))) {
            LogError("Create thread failed! error:%d", JORM_GetLastError());
            return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
        }
        m_ticker = std::move(ticker);
    }
    m_ticks.emplace(&session, std::move(tick));
    return true;
}

void CTimeoutProxy::TimeoutProxyUnregister(const CBaseSession& session) {
    std::unique_ptr<Ticker> idle;  // Joined after the lock is given up, which its thread may be waiting for.
    const std::lock_guard lock(m_lock);
    m_ticks.erase(&session);
    if (m_ticks.empty()) idle = std::move(m_ticker);
}

void CTimeoutProxy::TimeoutProxyThread(const Event& stop) {
    while (!stop.Wait(Period(m_period))) {
        const std::lock_guard lock(m_lock);
        for (const auto& [session, tick] : m_ticks) {
            RunGuarded(tick);
        }
    }
}

CTimeoutProxy& GetTimeoutProxy() {
    static auto& proxy = *new CTimeoutProxy(5s);
    return proxy;
}

}  // namespace quorvex
