#include "module/vod/VodOutput.h"

#include "base/error/LastError.h"

namespace quorvex {
namespace {

constexpr size_t kGatherSize = 256 << 10;

}  // namespace

bool VodOutput::SaveHead(Bytes head) {
    const std::lock_guard lock(m_lock);
    m_head.assign(head.begin(), head.end());
    ++m_heads;
    return WriteLocked(head);
}

bool VodOutput::SaveBlock(Bytes block) {
    const std::lock_guard lock(m_lock);
    return WriteLocked(block);
}

bool VodOutput::WriteLocked(Bytes data) {
    // After a failure the file has a gap, and later bytes would only hide it.
    if (!m_file.IsOpen() || !m_fileIntact) return m_fileIntact;
    if (m_gathered.size() + data.size() > kGatherSize && !FlushLocked()) return false;
    if (data.size() >= kGatherSize) {
        if (!m_file.Write(data)) m_fileIntact = false;
    } else {
        m_gathered.insert(m_gathered.end(), data.begin(), data.end());
    }
    return m_fileIntact;
}

bool VodOutput::Flush() {
    const std::lock_guard lock(m_lock);
    return FlushLocked();
}

bool VodOutput::FlushLocked() {
    if (!m_file.IsOpen() || !m_fileIntact) return m_fileIntact;
    if (!m_gathered.empty() && !m_file.Write(m_gathered)) m_fileIntact = false;
    m_gathered.clear();
    return m_fileIntact;
}

bool VodOutput::PlayBackSaveData(const std::string& path) {
    const std::lock_guard lock(m_lock);
    // The stop may have closed the file already, and nothing would close this one.
    if (m_session.IsStopping()) return Fail(ZAFO_ERR_CALL_ORDER);
    FlushLocked();
    m_gathered.clear();
    if (!m_file.Open(path, m_session.Handle())) return Failure();
    m_fileIntact = true;
    m_gathered.reserve(kGatherSize);
    if (IsHeadPresent(m_head)) WriteLocked(m_head);
    return true;
}

bool VodOutput::CloseFile() {
    const std::lock_guard lock(m_lock);
    const bool wasOpen = m_file.IsOpen();
    // Nobody is left to hear of a failure here, which the log has.
    FlushLocked();
    m_gathered = Buffer();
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

void VodOutput::Deliver(uint32_t dataType, Bytes data) {
    const auto size = static_cast<uint32_t>(data.size());
    m_first(m_session.Handle(), dataType, data.data(), size);
    m_second(m_session.Handle(), dataType, data.data(), size);
}

}  // namespace quorvex
