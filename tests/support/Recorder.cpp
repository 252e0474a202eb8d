#include "support/Recorder.h"

#include <thread>

namespace quorvex::test {

void ByteRecorder::Add(const void* data, size_t size) {
    const std::lock_guard lock(m_mutex);
    m_bytes += Wire(data, size);
    m_grown.notify_all();
}

Wire ByteRecorder::WaitForSize(size_t size) {
    std::unique_lock lock(m_mutex);
    m_grown.wait_for(lock, kPatience, [&] { return m_bytes.size() >= size; });
    return m_bytes;
}

bool Gate::Wait() {
    try {
        m_opened.WaitForCount(1);
        return true;
    } catch (const sim::NeverHappened&) {
        return false;
    }
}

bool Eventually(const std::function<bool()>& condition) {
    const sim::Deadline deadline = sim::After(kPatience);
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

}  // namespace quorvex::test
