#include "base/protocol/PauseGate.h"

namespace quorvex {

// Outside the gate, so that the pause's drain does not wait for this delivery.
void PauseGate::Pass::Hold(PauseGate& gate) {
    bool heldLongEnough = false;
    do {
        m_pass.Interrupt([&] {
            std::unique_lock lock(gate.m_lock);
            heldLongEnough = !gate.m_released.wait_for(lock, gate.m_holdLimit,
                                                       [&] { return !gate.m_paused || gate.m_closed; });
        });
    } while (m_pass && gate.m_paused && !heldLongEnough);
}

void PauseGate::Pause() {
    m_paused = true;
    WaitIdle();
}

void PauseGate::Resume() {
    const std::lock_guard lock(m_lock);
    m_paused = false;
    m_released.notify_all();
}

void PauseGate::Close() {
    m_deliveries.Close();
    const std::lock_guard lock(m_lock);
    m_closed = true;
    m_released.notify_all();
}

}  // namespace quorvex
