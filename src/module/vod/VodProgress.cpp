#include "module/vod/VodProgress.h"

#include <algorithm>
#include <cinttypes>

#include "base/sdklog/SdkLog.h"

namespace quorvex {
namespace {

uint32_t PercentOf(uint64_t position, uint64_t total) {
    if (total == 0) return 0;
    if (position >= total) return 100;
    return static_cast<uint32_t>(total < 100 ? position * 100 / total : position / (total / 100));
}

}  // namespace

VodProgress::Totals VodProgress::GetTotals() const {
    const std::lock_guard lock(m_lock);
    return m_totals;
}

void VodProgress::SetTotals(const Totals& totals) {
    const std::lock_guard lock(m_lock);
    m_totals = totals;
}

void VodProgress::SetTotalSize(uint64_t size) {
    const std::lock_guard lock(m_lock);
    m_totals.size = static_cast<uint32_t>(size);
    m_totals.spanSize = size;
}

// The head counts since the base, but not in the play length.
void VodProgress::CountHead(size_t size, uint32_t totalTime, uint32_t totalFrames) {
    const std::lock_guard lock(m_lock);
    m_baseMark -= size;
    m_totals.time = totalTime;
    m_totals.frames = totalFrames;
}

void VodProgress::SetPosition(uint64_t position) {
    const std::lock_guard lock(m_lock);
    if (IsByName(m_type)) {
        m_baseMark = Counted();
        if (m_totals.size != 0) m_basePercent = PercentOf(position, m_totals.size);
    } else {
        m_playMark = Counted() - position;
        // Without a total the position says nothing, and the base is all there is.
        if (m_totals.spanSize != 0) m_basePercent = 0;
    }
}

void VodProgress::Rebase(uint32_t percent) {
    const std::lock_guard lock(m_lock);
    m_basePercent = percent;
    m_baseMark = m_playMark = Counted();
}

void VodProgress::SetBytesSinceBase(uint32_t count) {
    const std::lock_guard lock(m_lock);
    m_baseMark = Counted() - count;
}

uint32_t VodProgress::Percent(int32_t owner) const {
    const std::lock_guard lock(m_lock);
    const uint64_t counted = Counted();
    uint32_t percent = 0;
    if (IsByName(m_type)) {
        percent = m_basePercent + PercentOf(BytesSinceBase(counted), m_totals.size);
        LogDebug("[%d] vod %u cur %u", owner, percent, m_basePercent);
    } else if (IsByTime(m_type)) {
        const uint64_t played = PlayLength(counted);
        percent = m_basePercent + PercentOf(played, m_totals.spanSize);
        LogDebug("[%d] time vod %u cur %u, m_nTimePlayLen[%" PRIu64 "], m_nTimeTotalLen[%" PRIu64 "]", owner,
                 percent, m_basePercent, played, m_totals.spanSize);
    }
    return std::min(percent, 99u);
}

}  // namespace quorvex
