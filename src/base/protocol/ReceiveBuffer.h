#pragma once

#include <cassert>

#include "jorm/bytes/Bytes.h"
#include "jorm/bytes/KernelMemory.h"

namespace quorvex {

// Holds received bytes until they make a whole block. Its memory is not touched before it is needed, and
// starts where the kernel's copy into it is fast.
class ReceiveBuffer {
public:
    explicit ReceiveBuffer(size_t capacity = 0);

    size_t Capacity() const { return m_capacity; }
    Bytes Held() const { return {m_bytes.get() + m_begin, m_end - m_begin}; }

    // Keeps what is held, which must fit. Error 41 without the memory.
    bool Resize(size_t capacity);
    // Makes room for more of a block of `total` bytes, whose length a peer may only have announced: the
    // memory grows once the held bytes fill it, by doubling, and never past `total`. Error 41 without it.
    bool GrowToward(size_t total);
    // Where the next bytes go: room to bring Held() up to `total`, or up to the capacity if that is less.
    MutableBytes Room(size_t total);
    // All of the memory, for a buffer that holds nothing; what Room gives there, without its checks.
    MutableBytes Whole() {
        Clear();
        return {m_bytes.get(), m_capacity};
    }
    // The same where it is clear already, as a stream's buffer stays from its first Whole on.
    MutableBytes WholeOfClear() {
        assert(m_begin == 0 && m_end == 0);
        return {m_bytes.get(), m_capacity};
    }
    // All of the memory as it stands, for an owner that counts what it received there itself.
    Bytes Memory() const { return {m_bytes.get(), m_capacity}; }
    void Commit(size_t count) { m_end += count; }
    void Append(Bytes bytes) { Commit(CopyBytes(Room(Held().size() + bytes.size()), bytes)); }
    // The view stays valid until the next call of Room or Resize.
    Bytes Take(size_t count);
    void Clear() { m_begin = m_end = 0; }

private:
    KernelBytes m_bytes;
    size_t m_capacity;
    size_t m_begin = 0;
    size_t m_end = 0;
};

}  // namespace quorvex
