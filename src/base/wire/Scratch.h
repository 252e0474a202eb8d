// Zeroed, aligned room for a record or a reply, on the stack while it is small.
#pragma once

#include <cstddef>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

class Scratch {
public:
    // Most records and replies fit in this much, which spares a get the heap.
    static constexpr size_t kStackSize = 4096;

    explicit Scratch(size_t size) : Scratch(size, Uncleared{}) {
        if (size <= kStackSize) ZeroBytes(m_bytes);
    }
    // For room that is written whole before it is read. On the heap it is zeroed all the same.
    struct Uncleared {};
    Scratch(size_t size, Uncleared) {
        if (size > kStackSize) {
            m_heap.resize(size);
            m_bytes = m_heap;
        } else {
            m_bytes = MutableBytes(m_local).first(size);
        }
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    MutableBytes Bytes() const { return m_bytes; }

private:
    alignas(std::max_align_t) uint8_t m_local[kStackSize];
    Buffer m_heap;
    MutableBytes m_bytes;
};

}  // namespace quorvex
