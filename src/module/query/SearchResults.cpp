#include "module/query/SearchResults.h"

#include <quorvex/search.h>

#include <utility>

#include "jorm/Wait.h"

namespace quorvex {
namespace {

constexpr uint32_t kFrameAcknowledged = 25;
constexpr uint32_t kFrameFinished = 26;
constexpr uint32_t kFrameRecords = 27;

}  // namespace

bool SearchResults::Take(const Frame& frame) {
    const std::lock_guard lock(m_lock);
    if (m_state != State::Searching) return true;
    if (frame.code == kFrameAcknowledged) m_acknowledged = true;
    if (frame.code == kFrameFinished) m_state = State::Finished;
    if (frame.code == kFrameRecords && !StoreRecords(frame.Reader())) return false;
    m_changed.notify_all();
    return true;
}

bool SearchResults::StoreRecords(ByteReader payload) {
    const uint32_t count = payload.U32();
    const size_t size = m_row.result.WireSize();
    const size_t present = (payload.Remaining() + (m_row.lastMayBeShort ? size - 1 : 0)) / size;
    if (!payload.Ok() || count > present) return false;

    m_announced += count;
    if (m_announced > m_row.capacity) return true;
    for (uint32_t i = 0; i < count; ++i)
        payload.CopyTo(m_records.emplace_back(size));
    return true;
}

bool SearchResults::MarkFailed() {
    const std::lock_guard lock(m_lock);
    if (m_state != State::Searching) return false;
    m_state = State::Failed;
    m_changed.notify_all();
    return true;
}

int32_t SearchResults::Next(MutableBytes record, uint32_t waitMs) {
    ZeroBytes(record);
    std::unique_lock lock(m_lock);
    WaitOn(m_changed, lock, waitMs, [this] { return HasNews(); });
    if (m_records.empty()) return TakeStatus();

    const Converter* form = m_row.ResultFor(record.size());
    if (!form) return ZAFO_FIND_WRONG_POLL;
    const Buffer bytes = std::move(m_records.front());
    m_records.pop_front();
    lock.unlock();

    Buffer whole(form->ClientSize());
    if (form->FromWire(bytes, whole, m_device)) CopyBytes(record, whole);
    return ZAFO_FIND_RECORD;
}

bool SearchResults::HasNews() const {
    return !m_records.empty() || m_acknowledged || m_state == State::Finished || m_state == State::Failed;
}

int32_t SearchResults::TakeStatus() {
    if (m_state == State::Failed) return ZAFO_FIND_FAILED;
    if (std::exchange(m_acknowledged, false) || m_state != State::Finished) return ZAFO_FIND_WAITING;
    if (m_announced == 0) return ZAFO_FIND_NOTHING;
    m_state = State::EndReported;
    return ZAFO_FIND_END;
}

}  // namespace quorvex
