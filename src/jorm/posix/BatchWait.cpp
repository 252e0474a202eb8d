#include "jorm/posix/BatchWait.h"

#include <algorithm>

namespace quorvex::os {

bool BatchWait::Worthwhile(std::span<const epoll_event> first) {
    if (!AddNew(first)) return false;
    if (m_toSkip == 0) return true;
    --m_toSkip;
    return false;
}

// One stream that keeps coming, or one peer answering, only comes again: the wait saved nothing there, and
// a sender that fills the socket's buffer meanwhile would stall.
void BatchWait::Brought(std::span<const epoll_event> first, std::span<const epoll_event> more) {
    const bool paid = std::ranges::any_of(more, [first](const epoll_event& added) {
        return std::ranges::none_of(first,
                                    [&](const epoll_event& had) { return had.data.u64 == added.data.u64; });
    });
    m_skippedLast = paid ? 0 : std::min(2 * m_skippedLast + 1, kMostSkipped);
    m_toSkip = m_skippedLast;
}

bool BatchWait::HasNewSource(std::span<const epoll_event> first) const {
    return std::ranges::any_of(first, [this](const epoll_event& event) {
        // A copy: the event's fields are packed, and find would bind a reference to a misaligned word.
        const uint64_t source = event.data.u64;
        return std::ranges::find(m_sources, source) == m_sources.end();
    });
}

bool BatchWait::AddNew(std::span<const epoll_event> events) {
    bool added = false;
    for (const epoll_event& event : events) {
        // A copy: the event's fields are packed, and find would bind a reference to a misaligned word.
        const uint64_t source = event.data.u64;
        if (std::ranges::find(m_sources, source) != m_sources.end()) continue;
        m_sources[m_next] = source;
        m_next = (m_next + 1) % m_sources.size();
        added = true;
    }
    return added;
}

}  // namespace quorvex::os
