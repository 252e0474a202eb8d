#pragma once

#include "jorm/bytes/Bytes.h"

namespace quorvex {

// A queue of whole packets in a fixed space, of which one byte stays free. It allocates only when it is made,
// and has no lock of its own.
class SendRing {
public:
    static constexpr size_t kHeadSize = sizeof(uint32_t);

    explicit SendRing(size_t capacity);

    bool IsEmpty() const { return m_lengths.empty(); }

    // Queues the header word and the frame, which together are smaller than the ring. Without room, they
    // replace as many of the newest packets as it takes.
    void RingPut(uint32_t headerWord, Bytes frame);
    // Moves the oldest packet, which must exist, to the start of a buffer that can hold it.
    Bytes RingGet(MutableBytes buffer);

private:
    void Append(Bytes bytes);

    Buffer m_ring;
    std::vector<uint16_t> m_lengths;  // oldest first
    size_t m_start = 0;
    size_t m_used = 0;
};

}  // namespace quorvex
