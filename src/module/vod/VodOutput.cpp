#include "module/vod/VodOutput.h"

#include <algorithm>
#include <array>
#include <new>

#include "base/error/LastError.h"

namespace quorvex {
namespace {

constexpr size_t kGatherSize = 256 << 10;
// Less than this of the link's bytes is copied at the end of their views and gathered with what follows,
// as a slow stream's receives or a link that lends nothing beyond the call bring: a write costs the file
// system about as much as copying so much.
constexpr size_t kWrittenFromLink = 32 << 10;

}  // namespace

bool VodOutput::SaveHead(Bytes head) {
    const std::lock_guard lock(m_lock);
    m_head.assign(head.begin(), head.end());
    ++m_heads;
    return SaveCopy(head);
}

// Each frame comes this way: it only joins what waits, unless that has to be written first.
bool VodOutput::SaveLent(Bytes block) {
    const std::lock_guard lock(m_lock);
    // After a failure the file has a gap, and later bytes would only hide it.
    if (!IsWritable()) return m_fileIntact;
    if (!HasRoomFor(block.size()) && !FlushLocked()) return false;
    KeepLent(block);
    return true;
}

bool VodOutput::SaveCopy(Bytes data) {
    if (!IsWritable()) return m_fileIntact;
    if (!HasRoomFor(data.size()) && !FlushLocked()) return false;
    if (data.size() < kGatherSize) {
        KeepCopy(data);
    } else if (!m_file.Write(data)) {
        m_fileIntact = false;
    }
    return m_fileIntact;
}

bool VodOutput::HasRoomFor(size_t size) const {
    return m_waitingSize + size <= kGatherSize && m_waitingCount < m_waiting.size();
}

void VodOutput::KeepCopy(Bytes data) {
    if (data.empty()) return;
    if (m_waitingCount > 0 && EndsAt(m_waiting[m_waitingCount - 1], m_copies.size())) {
        m_copies.Append(data);
        m_waiting[m_waitingCount - 1].size += data.size();
    } else {
        // The bytes first, so that no entry can name bytes that are not there.
        const size_t offset = m_copies.size();
        m_copies.Append(data);
        m_waiting[m_waitingCount++] = {nullptr, offset, data.size()};
    }
    m_waitingSize += data.size();
}

bool VodOutput::EndViews() {
    const std::lock_guard lock(m_lock);
    if (m_lentSize == 0) return true;
    if (m_lentSize < kWrittenFromLink) {
        try {
            CopyLent();
            return true;
        } catch (const std::bad_alloc&) {
            // Written instead, which needs no memory, so that no view is left behind.
        }
    }
    return FlushLocked();
}

// In their order, each joined to the copy before it where their bytes follow on. Only the room for them
// is allocated, before anything changes, and at once for as much as may be gathered.
void VodOutput::CopyLent() {
    m_copies.Reserve(std::max(m_copies.size() + m_lentSize, kGatherSize));
    size_t kept = 0;
    for (size_t i = 0; i < m_waitingCount; ++i) {
        Waiting each = m_waiting[i];
        if (each.lent) {
            const size_t offset = m_copies.size();
            m_copies.Append({each.lent, each.size});
            each = {nullptr, offset, each.size};
        }
        Waiting* const last = kept > 0 ? &m_waiting[kept - 1] : nullptr;
        if (last && EndsAt(*last, each.offset)) {
            last->size += each.size;
        } else {
            m_waiting[kept++] = each;
        }
    }
    m_waitingCount = kept;
    m_lentSize = 0;
}

// Whether new copies may join the entry: it is a copy, and its bytes end where they will start. After
// lent frames have been copied, an earlier copy may stand behind them in the list and ahead in the copies.
bool VodOutput::EndsAt(const Waiting& entry, size_t offset) {
    return !entry.lent && entry.offset + entry.size == offset;
}

bool VodOutput::Flush() {
    const std::lock_guard lock(m_lock);
    return FlushLocked();
}

bool VodOutput::FlushLocked() {
    if (m_waitingCount > 0 && IsWritable()) {
        for (size_t i = 0; i < m_waitingCount; ++i) {
            const Waiting& each = m_waiting[i];
            m_pieces[i] =
                each.lent ? Bytes(each.lent, each.size) : Bytes(m_copies).subspan(each.offset, each.size);
        }
        if (!m_file.WriteGathered({m_pieces.data(), m_waitingCount})) m_fileIntact = false;
    }
    DropWaiting();
    return m_fileIntact;
}

void VodOutput::DropWaiting() {
    m_waitingCount = 0;
    m_copies.Clear();
    m_waitingSize = 0;
    m_lentSize = 0;
}

bool VodOutput::PlayBackSaveData(const std::string& path) {
    const std::lock_guard lock(m_lock);
    // The stop may have closed the file already, and nothing would close this one.
    if (m_session.IsStopping()) return Fail(ZAFO_ERR_CALL_ORDER);
    FlushLocked();
    if (!m_file.Open(path, m_session.Handle())) return Failure();
    m_fileIntact = true;
    if (IsHeadPresent(m_head)) SaveCopy(m_head);
    return true;
}

bool VodOutput::CloseFile() {
    const std::lock_guard lock(m_lock);
    const bool wasOpen = m_file.IsOpen();
    // Nobody is left to hear of a failure here, which the log has.
    FlushLocked();
    m_copies = KernelBuffer();
    m_file.Close();
    return wasOpen;
}

void VodOutput::SetPlayDataCallBack(Slot which, ZAFO_PLAY_DATA_CALLBACK callback, void* user) {
    auto& slot = SlotOf(which);
    Given given{0, callback, user};
    std::unique_lock lock(m_lock);
    // Again when a newer head came while the callback had the last one.
    while (callback && IsHeadPresent(m_head) && given.head != m_heads) {
        const Buffer head = m_head;
        given.head = m_heads;
        lock.unlock();
        m_session.Gate().Run([&] {
            callback(m_session.Handle(), ZAFO_STREAM_HEADER, head.data(), static_cast<uint32_t>(head.size()),
                     user);
        });
        lock.lock();
    }
    // Under the lock, so that a first head can't pass between the look and the store, and the head's own
    // delivery knows what this one had.
    slot.Store(callback, user);
    m_given[static_cast<size_t>(which)] = given;
    lock.unlock();
    m_session.Gate().Drain(&slot);
}

bool VodOutput::WasGiven(Slot which, const Given& given) {
    const std::lock_guard lock(m_lock);
    return m_given[static_cast<size_t>(which)] == given;
}

void VodOutput::DeliverHead() {
    std::unique_lock lock(m_lock);
    const Buffer head = m_head;
    const uint64_t number = m_heads;
    lock.unlock();
    const auto size = static_cast<uint32_t>(head.size());
    for (const Slot which : {Slot::First, Slot::Second}) {
        SlotOf(which).Call([&](ZAFO_PLAY_DATA_CALLBACK callback, void* user) {
            if (!WasGiven(which, {number, callback, user}))
                callback(m_session.Handle(), ZAFO_STREAM_HEADER, head.data(), size, user);
        });
    }
}

// The looks first, so that a download without callbacks doesn't make each call's arguments for nothing.
void VodOutput::Deliver(uint32_t dataType, Bytes data) {
    const auto size = static_cast<uint32_t>(data.size());
    if (m_first.IsSet()) m_first(m_session.Handle(), dataType, data.data(), size);
    if (m_second.IsSet()) m_second(m_session.Handle(), dataType, data.data(), size);
}

}  // namespace quorvex
