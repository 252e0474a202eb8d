#include "jorm/Event.h"

#include "jorm/Platform.h"
#include "jorm/Wait.h"

namespace quorvex {

Event::~Event() {
    // The owner may have seen the flag while Set is still at work.
    const std::lock_guard lock(m_mutex);
    if (m_waker != kInvalidSocket) os::CloseSocket(m_waker);
}

void Event::Set() {
    const std::lock_guard lock(m_mutex);
    if (m_set.exchange(true)) return;
    if (m_waker != kInvalidSocket) os::SignalWaker(m_waker);
    m_changed.notify_all();
}

void Event::Reset() {
    const std::lock_guard lock(m_mutex);
    if (m_set.exchange(false) && m_waker != kInvalidSocket) os::ClearWaker(m_waker);
}

bool Event::Wait(uint32_t timeoutMs) const {
    std::unique_lock lock(m_mutex);
    return WaitOn(m_changed, lock, timeoutMs, [this] { return IsSet(); });
}

JORM_SOCKET Event::PollHandle() const {
    const std::lock_guard lock(m_mutex);
    if (m_waker == kInvalidSocket) {
        m_waker = os::OpenWaker();
        if (m_set && m_waker != kInvalidSocket) os::SignalWaker(m_waker);
    }
    return m_waker;
}

}  // namespace quorvex
