// Decides when a live view's stream is lost. The link reports what it sees, and each tick asks what to do.
#pragma once

#include <atomic>

#include "base/baseengine/BaseSession.h"

namespace quorvex {

class LinkWatch {
public:
    enum class Action { None, KeepAlive, Reconnect, ReportLoss };

    explicit LinkWatch(const CBaseSession& session) : m_session(session) {}

    // For each new link. A stream on a shared link can't be told silent.
    void Begin(bool countsSilence);
    // For a live view that a device has brought back after its loss.
    void ForgetLoss();

    void OnData() {
        // Only written when it changes, so that a stream that keeps coming leaves the line clean.
        if (m_silentTicks.load(std::memory_order_relaxed) != 0)
            m_silentTicks.store(0, std::memory_order_relaxed);
        if (!m_heard.IsSet()) m_heard.Set();
    }
    void OnSilence(bool reconnecting);
    void OnError(uint32_t error);
    Action Tick(bool mayReconnect, bool reconnecting);

    // Until the new link has reported anything, for one tick at most. Wake ends it at the session's stop.
    void AwaitFirstReport() const;
    void Wake() { m_heard.Set(); }

private:
    const CBaseSession& m_session;
    std::atomic<uint32_t> m_silentTicks = 0;
    std::atomic<uint32_t> m_maxTicks = 0;
    std::atomic<bool> m_countsSilence = true;
    std::atomic<bool> m_broken = false;
    std::atomic<bool> m_lostForGood = false;
    std::atomic<bool> m_lossReported = false;
    Event m_heard;
};

}  // namespace quorvex
