// How far a playback has come. Any thread may call it.
#pragma once

#include <atomic>
#include <mutex>

#include "module/vod/VodRequest.h"

namespace quorvex {

class VodProgress {
public:
    struct Totals {
        uint32_t size = 0;      // the low word
        uint64_t spanSize = 0;  // 0 while unknown
        uint32_t time = 0;
        uint32_t frames = 0;
    };

    explicit VodProgress(VodType type) : m_type(type) {}

    Totals GetTotals() const;
    void SetTotals(const Totals& totals);
    void SetTotalSize(uint64_t size);

    void CountHead(size_t size, uint32_t totalTime, uint32_t totalFrames);
    // Without the lock: it comes with every frame.
    void CountData(size_t size) { m_counted.fetch_add(size, std::memory_order_relaxed); }
    // The device's own word on where it is.
    void SetPosition(uint64_t position);
    // Counts on from a percentage, as after a seek.
    void Rebase(uint32_t percent);
    void SetBytesSinceBase(uint32_t count);

    // In the direction of play. At most 99: only the end of the stream makes 100.
    uint32_t Percent(int32_t owner) const;

private:
    uint64_t BytesSinceBase(uint64_t counted) const { return counted - m_baseMark; }  // by name
    uint64_t PlayLength(uint64_t counted) const { return counted - m_playMark; }      // by time
    uint64_t Counted() const { return m_counted.load(std::memory_order_relaxed); }

    const VodType m_type;
    mutable std::mutex m_lock;
    Totals m_totals;
    uint32_t m_basePercent = 0;
    // Stream bytes so far, and what it stood at when each count was 0 (differences hold across a wrap). The
    // marks change under the lock; a frame counted meanwhile lands wholly before or after the change.
    std::atomic<uint64_t> m_counted = 0;
    uint64_t m_baseMark = 0;
    uint64_t m_playMark = 0;
};

}  // namespace quorvex
