// One thread that ticks sessions every 5 seconds, beside what their links report. It runs while any is
// registered.
#pragma once

#include <chrono>
#include <map>
#include <memory>
#include <mutex>

#include "base/baseengine/BaseSession.h"

namespace quorvex {

class CTimeoutProxy {
public:
    explicit CTimeoutProxy(std::chrono::milliseconds period) : m_period(period) {}

    // All ticks share the thread and its lock: one must not wait, call the application or call the proxy.
    bool TimeoutProxyRegister(const CBaseSession& session, Job tick);
    // For SessionStop. When it returns, the session's tick is not running and never will.
    void TimeoutProxyUnregister(const CBaseSession& session);

private:
    struct Ticker {
        ~Ticker() { stop.Set(); }

        Event stop;
        Thread thread;
    };

    void TimeoutProxyThread(const Event& stop);

    const std::chrono::milliseconds m_period;
    std::mutex m_lock;
    std::map<const CBaseSession*, Job> m_ticks;
    std::unique_ptr<Ticker> m_ticker;
};

// The one that ticks every 5 seconds.
CTimeoutProxy& GetTimeoutProxy();

}  // namespace quorvex
