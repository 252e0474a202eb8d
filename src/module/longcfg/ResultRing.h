#pragma once

#include "jorm/bytes/Bytes.h"

namespace quorvex {

// Bytes in a ring of 1 MiB, which is allocated by the first put. The owner locks.
class ResultRing {
public:
    static constexpr size_t kSize = 0x100000;

    // All or nothing. The ring is never filled to its last byte.
    bool Put(Bytes record);
    // Fills the target whole, or takes nothing.
    bool Get(MutableBytes record);

private:
    Buffer m_bytes;
    size_t m_read = 0;
    size_t m_used = 0;
};

}  // namespace quorvex
