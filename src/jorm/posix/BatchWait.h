// When a waiter in epoll waits a little longer for more readiness: where a wait that blocked brought only a
// few events, while events come more often than the batch wait (a setting of at most 1 ms). Many streams
// then cost one wake-up for several frames rather than one for each.
//
// Only events that none of the last such waits brought start one: a few streams that keep coming bring
// many bytes at each readiness, and a batch wait for them, or for a peer that waits for the answer to what
// came, would only stall their senders. Where such a wait brings no source that its first events lacked,
// the next ones are skipped, twice as many after each wait in vain. An event's source is its registered
// data, whatever that holds.
#pragma once

#include <sys/epoll.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <span>

#include "TuningSettings.h"

namespace quorvex::os {

class BatchWait {
public:
    // How long a batch wait waits; none where it is 0.
    static constexpr std::chrono::microseconds kTime{QUORVEX_BATCH_WAIT_US};
    static_assert(kTime <= std::chrono::milliseconds(1), "a frame may wait no longer than a millisecond");

    BatchWait() { m_sources.fill(kNoSource); }

    // Whether `count` events, from a wait that blocked for `blocked`, are few enough to wait for more.
    static bool Few(int count, std::chrono::nanoseconds blocked) {
        return FewEvents(count) && BlockedBriefly(blocked);
    }
    // Its two halves, so that a waiter can look at the count before it reads the clock.
    static bool FewEvents(int count) { return count > 0 && count < kFewEvents; }
    static bool BlockedBriefly(std::chrono::nanoseconds blocked) { return blocked < kTime; }
    // Whether to wait for more after the few events `first`.
    bool Worthwhile(std::span<const epoll_event> first);
    // Whether any of `first` is a source that none of the last few brought. Changes nothing: where it is
    // false, Worthwhile is false and changes nothing either.
    bool HasNewSource(std::span<const epoll_event> first) const;
    // What the batch wait brought after `first`.
    void Brought(std::span<const epoll_event> first, std::span<const epoll_event> more);

private:
    // Fewer events than this at a wait that blocked make a batch worth waiting for.
    static constexpr int kFewEvents = 8;
    // Batch waits in vain double the skipped ones, up to this many.
    static constexpr uint32_t kMostSkipped = 1024;
    static constexpr size_t kKept = 8;
    static constexpr uint64_t kNoSource = UINT64_MAX;

    // False when every one of the events' sources is among the last ones already.
    bool AddNew(std::span<const epoll_event> events);

    // The last sources that came alone or in few at a wait.
    std::array<uint64_t, kKept> m_sources;
    size_t m_next = 0;
    uint32_t m_toSkip = 0;
    uint32_t m_skippedLast = 0;
};

}  // namespace quorvex::os
