#pragma once

#include <memory>

#include "base/bytes/Bytes.h"

namespace quorvex {

// Holds received bytes until they make a whole block. Its memory is not touched before it is needed.
class ReceiveBuffer {
public:
    explicit ReceiveBuffer(size_t capacity);

    size_t Capacity() const { return m_capacity; }
    Bytes Held() const { return {m_bytes.get() + m_begin, m_end - m_begin}; }

    // Keeps what is held, which must fit. Error 41 without the memory.
    bool Resize(size_t capacity);
    // Where the next bytes go: room at least to bring Held() up to `total`, which must fit.
    MutableBytes Room(size_t total);
    void Commit(size_t count) { m_end += count; }
    // The view stays valid until the next call of Room or Resize.
    Bytes Take(size_t count);

private:
    std::unique_ptr<uint8_t[]> m_bytes;
    size_t m_capacity;
    size_t m_begin = 0;
    size_t m_end = 0;
};

}  // namespace quorvex
