#include "base/protocol/PauseGate.h"

namespace quorvex {

PauseGate::Pass::Pass(PauseGate& gate) {
    // The flag is read inside the pass, so a pause that sets it and then drains can't miss us.
    for (bool heldLongEnough = false;;) {
        m_pass.emplace(gate.m_deliveries);
        if (!*m_pass || !gate.m_paused || heldLongEnough) return;
        m_pass.reset();

        std::unique_lock lock(gate.m_lock);
        heldLongEnough = !gate.m_released.wait_for(lock, gate.m_holdLimit,
                                                   [&] { return !gate.m_paused || gate.m_closed; });
    }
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
