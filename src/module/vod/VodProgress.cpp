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

void VodProgress::CountHead(size_t size, uint32_t totalTime, uint32_t totalFrames) {
    const std::lock_guard lock(m_lock);
    m_bytesSinceBase += size;
    m_totals.time = totalTime;
    m_totals.frames = totalFrames;
}

void VodProgress::CountData(size_t size) {
    const std::lock_guard lock(m_lock);
    m_bytesSinceBase += size;
    m_nTimePlayLen += size;
}

void VodProgress::SetPosition(uint64_t position) {
    const std::lock_guard lock(m_lock);
    if (IsByName(m_type)) {
        m_bytesSinceBase = 0;
        if (m_totals.size != 0) m_basePercent = PercentOf(position, m_totals.size);
    } else {
        m_nTimePlayLen = position;
        // Without a total the position says nothing, and the base is all there is.
        if (m_totals.spanSize != 0) m_basePercent = 0;
    }
}

void VodProgress::Rebase(uint32_t percent) {
    const std::lock_guard lock(m_lock);
    m_basePercent = percent;
    m_bytesSinceBase = m_nTimePlayLen = 0;
}

void VodProgress::SetBytesSinceBase(uint32_t count) {
    const std::lock_guard lock(m_lock);
    m_bytesSinceBase = count;
}

uint32_t VodProgress::Percent(int32_t owner) const {
    const std::lock_guard lock(m_lock);
    uint32_t percent = 0;
    if (IsByName(m_type)) {
        percent = m_basePercent + PercentOf(m_bytesSinceBase, m_totals.size);
        LogDebug("[%d] vod %u cur %u", owner, percent, m_basePercent);
    } else if (IsByTime(m_type)) {
        percent = m_basePercent + PercentOf(m_nTimePlayLen, m_totals.spanSize);
        LogDebug("[%d] time vod %u cur %u, m_nTimePlayLen[%" PRIu64 "], m_nTimeTotalLen[%" PRIu64 "]", owner,
                 percent, m_basePercent, m_nTimePlayLen, m_totals.spanSize);
    }
    return std::min(percent, 99u);
}

}  // namespace quorvex
