#include "module/voice/SendRing.h"

namespace quorvex {

SendRing::SendRing(size_t capacity) : m_ring(capacity) {
    m_lengths.reserve(capacity / kHeadSize);
}

void SendRing::RingPut(uint32_t headerWord, Bytes frame) {
    const size_t length = kHeadSize + frame.size();
    while (m_used + length >= m_ring.size()) {
        m_used -= m_lengths.back();
        m_lengths.pop_back();
    }
    const uint8_t head[kHeadSize] = {static_cast<uint8_t>(headerWord >> 24),
                                     static_cast<uint8_t>(headerWord >> 16),
                                     static_cast<uint8_t>(headerWord >> 8), static_cast<uint8_t>(headerWord)};
    Append(head);
    Append(frame);
    m_lengths.push_back(static_cast<uint16_t>(length));
}

Bytes SendRing::RingGet(MutableBytes buffer) {
    const MutableBytes packet = buffer.first(m_lengths.front());
    const size_t beforeWrap = CopyBytes(packet, Bytes(m_ring).subspan(m_start));
    CopyBytes(packet.subspan(beforeWrap), m_ring);
    m_lengths.erase(m_lengths.begin());
    m_start = (m_start + packet.size()) % m_ring.size();
    m_used -= packet.size();
    return packet;
}

void SendRing::Append(Bytes bytes) {
    const size_t end = (m_start + m_used) % m_ring.size();
    const size_t beforeWrap = CopyBytes(MutableBytes(m_ring).subspan(end), bytes);
    CopyBytes(m_ring, bytes.subspan(beforeWrap));
    m_used += bytes.size();
}

}  // namespace quorvex
