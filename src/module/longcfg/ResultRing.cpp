#include "module/longcfg/ResultRing.h"

namespace quorvex {

bool ResultRing::Put(Bytes record) {
    if (record.size() >= kSize - m_used) return false;
    m_bytes.resize(kSize);
    const size_t beforeEnd = CopyBytes(MutableBytes(m_bytes).subspan((m_read + m_used) % kSize), record);
    CopyBytes(m_bytes, record.subspan(beforeEnd));
    m_used += record.size();
    return true;
}

bool ResultRing::Get(MutableBytes record) {
    if (m_used == 0 || record.size() > m_used) return false;
    const size_t beforeEnd = CopyBytes(record, Bytes(m_bytes).subspan(m_read));
    CopyBytes(record.subspan(beforeEnd), m_bytes);
    m_read = (m_read + record.size()) % kSize;
    m_used -= record.size();
    return true;
}

}  // namespace quorvex
