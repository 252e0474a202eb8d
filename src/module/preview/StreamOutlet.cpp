#include "module/preview/StreamOutlet.h"

#include "module/player/SaveFile.h"

namespace quorvex {

void StreamOutlet::Set(ZAFO_REAL_DATA_CALLBACK callback, void* user) {
    std::unique_lock lock(m_mutex);
    for (uint64_t given = 0; callback && given != m_headVersion && IsHeadPresent(m_head);) {
        given = m_headVersion;
        const Buffer head = m_head;
        lock.unlock();
        m_session.Gate().Run([&] {
            callback(m_session.Handle(), ZAFO_STREAM_HEADER, head.data(), static_cast<uint32_t>(head.size()),
                     user);
        });
        lock.lock();
    }
    ++m_callbackVersion;
    m_slot.Store(callback, user);
    lock.unlock();
    m_session.Gate().Drain(&m_slot);
}

// Returns the version of the callback that has not seen this header.
uint64_t StreamOutlet::Keep(Bytes head) {
    const std::lock_guard lock(m_mutex);
    m_head.assign(head.begin(), head.end());
    ++m_headVersion;
    return m_callbackVersion;
}

void StreamOutlet::AnnounceHead(Bytes head) {
    const uint64_t owed = Keep(head);
    m_slot.Call([&](ZAFO_REAL_DATA_CALLBACK callback, void* user) {
        if (m_callbackVersion != owed) return;
        callback(m_session.Handle(), ZAFO_STREAM_HEADER, head.data(), static_cast<uint32_t>(head.size()),
                 user);
    });
}

}  // namespace quorvex
