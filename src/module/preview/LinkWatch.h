// Decides when a live view's stream is lost. The link reports what it sees, and each tick asks what to do.
#pragma once

#include <atomic>

#include "base/baseengine/BaseSession.h"
#include "module/preview/BlockSteps.h"

namespace quorvex {

class LinkWatch {
public:
    enum class Action { None, KeepAlive, Reconnect, ReportLoss };

    // Whether a block must tell it is a step of the session's blocks.
    LinkWatch(const CBaseSession& session, BlockSteps& steps) : m_session(session), m_steps(steps) {}

    // For each new link. A stream on a shared link can't be told silent.
    void Begin(bool countsSilence);
    // For a live view that a device has brought back after its loss.
    void ForgetLoss();

    // Where the session's steps take none, the watch needs no news: a stream that keeps coming reads one
    // word and writes nothing.
    void OnData() {
        if (m_steps.Takes(BlockSteps::Step::Watch)) Hear();
    }
    void OnSilence(bool reconnecting);
    void OnError(uint32_t error);
    Action Tick(bool mayReconnect, bool reconnecting);

    // Until the new link has reported anything, for one tick at most. Wake ends it at the session's stop.
    void AwaitFirstReport() const;
    void Wake() { m_heard.Set(); }

private:
    void Hear();
    // After a change that the next block must undo: the count raised, or the first report awaited.
    void AwaitNews() { m_steps.Turn(BlockSteps::Step::Watch, true); }

    const CBaseSession& m_session;
    BlockSteps& m_steps;
    std::atomic<uint32_t> m_silentTicks = 0;
    std::atomic<uint32_t> m_maxTicks = 0;
    std::atomic<bool> m_countsSilence = true;
    std::atomic<bool> m_broken = false;
    std::atomic<bool> m_lostForGood = false;
    std::atomic<bool> m_lossReported = false;
    Event m_heard;
};

}  // namespace quorvex
