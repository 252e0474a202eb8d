#include "module/preview/ExchangeProxy.h"

#include <optional>

#include "base/baseengine/Closers.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/Period.h"
#include "jorm/StackSize.h"

namespace quorvex {

bool IExchangeProxy::RigisterCommandIndex(int32_t handle, Job tick) {
    const std::lock_guard threadLock(m_threadLock);
    if (!m_thread.Joinable()) {
        // Each thread has its own signal: one whose join a closer finishes may still be running.
        m_exit = std::make_shared<Event>();
        if (!m_thread.Start([this, exit = m_exit] { ExchangeProxyThread(*exit); },
                            StackOf(ThreadKind::LiveViewWatch))) {
            LogError("Create thread failed! error:%d", JORM_GetLastError());
            return false;
        }
    }
    const std::lock_guard lock(m_tableLock);
    if (m_ticks.emplace(handle, std::move(tick)).second) return true;
    LogError("(IExchangeProxy::RigisterCommandIndex)this preview[%d] is registered.", handle);
    return false;
}

void IExchangeProxy::UnregisterCommandIndex(int32_t handle) {
    std::optional<Thread> ending;
    {
        const std::lock_guard threadLock(m_threadLock);
        {
            const std::lock_guard lock(m_tableLock);
            m_ticks.erase(handle);
            if (!m_ticks.empty()) return;
        }
        if (m_exit) m_exit->Set();
        ending.emplace(std::move(m_thread));
    }
    // A tick may end a live view, whose stop can wait for the caller and comes here: the join is made outside
    // the lock that the stop takes.
    JoinOrCloseLater(*ending);
}

void IExchangeProxy::ExchangeProxyThread(const Event& exit) {
    while (!exit.Wait(Period(kTick))) {
        std::unique_lock lock(m_tableLock);
        const std::map<int32_t, Job> ticks = m_ticks;
        lock.unlock();
        for (const auto& entry : ticks) {
            RunGuarded(entry.second);
        }
    }
}

IExchangeProxy& GetExchangeProxy() {
    static auto& proxy = *new IExchangeProxy;
    return proxy;
}

}  // namespace quorvex
