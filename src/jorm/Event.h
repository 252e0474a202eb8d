#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>

#include "jorm/Types.h"

namespace quorvex {

// A flag that threads can wait for, and the usual stop signal. It stays set until it is reset:
//     while (!m_stop.Wait(kTickMs)) Tick();
class Event {
public:
    Event() = default;
    ~Event();

    void Set();
    void Reset();
    bool IsSet() const { return m_set; }
    // True when the event is set, false when the time ran out.
    bool Wait(uint32_t timeoutMs = kWaitForever) const;

    // For socket waits: a handle that is readable while the event is set, or kInvalidSocket when the
    // system has none left. It is opened on first use, so only such events cost a descriptor.
    JORM_SOCKET PollHandle() const;

private:
    // First, so that a look at the flag reads the line where the holder's fields before it lie.
    std::atomic<bool> m_set = false;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    mutable JORM_SOCKET m_waker = kInvalidSocket;
};

}  // namespace quorvex
