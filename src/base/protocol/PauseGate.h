#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>

#include "base/baseengine/CallbackGate.h"

namespace quorvex {

// Stands between a link's receiving threads and its owner, who can pause the deliveries or end them.
//
//     const PauseGate::Pass pass(m_gate);
//     if (pass) m_callback(data, 0);
class PauseGate {
public:
    // One delivery. It waits while the gate is paused, but only up to the gate's limit: a link whose
    // owner never resumes it still trickles. False when the gate is closed.
    class Pass {
    public:
        // The flag is read inside the pass, so a pause that sets it and then drains can't miss us. Inline,
        // since each receive of a link passes it.
        [[gnu::always_inline]] explicit Pass(PauseGate& gate) : m_pass(gate.m_deliveries) {
            if (m_pass && gate.m_paused) Hold(gate);
        }
        // Only where no other delivery holds the gate's lone place, which each one that finds it free takes,
        // so that it runs beside none of those; refused, as in a closed gate, where one does. Never held by a
        // pause.
        Pass(PauseGate& gate, CallbackGate::AloneOnly alone) : m_pass(gate.m_deliveries, nullptr, alone) {}
        explicit operator bool() const { return static_cast<bool>(m_pass); }

    private:
        void Hold(PauseGate& gate);

        CallbackGate::Pass m_pass;
    };

    explicit PauseGate(std::chrono::milliseconds holdLimit = std::chrono::seconds(5))
        : m_holdLimit(holdLimit) {}

    // Returns once the deliveries under way on other threads have ended.
    void Pause();
    void Resume();

    // Lets no further delivery start, for good, and frees a thread that is held. Never waits.
    void Close();
    bool IsClosed() const { return m_closed; }

    // Waits for the deliveries under way. False when that would deadlock, as it would inside one.
    bool WaitIdle() { return m_deliveries.Drain(); }

private:
    const std::chrono::milliseconds m_holdLimit;
    std::mutex m_lock;
    std::condition_variable m_released;
    // What each delivery reads, together and last, next to what its holder reads after it.
    std::atomic<bool> m_paused = false;
    std::atomic<bool> m_closed = false;
    CallbackGate m_deliveries;
};

}  // namespace quorvex
