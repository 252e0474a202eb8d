#include "base/protocol/ReceiveBuffer.h"

#include <algorithm>

#include "base/error/LastError.h"

namespace quorvex {
namespace {

// The first step of growth, so that a small buffer does not creep up a few bytes at a time.
constexpr size_t kFirstGrowth = 64 << 10;

}  // namespace

ReceiveBuffer::ReceiveBuffer(size_t capacity)
    : m_bytes(AllocateKernelBytes(capacity)), m_capacity(capacity) {}

bool ReceiveBuffer::Resize(size_t capacity) {
    KernelBytes bytes = TryAllocateKernelBytes(capacity);
    if (!bytes) return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
    m_end = CopyBytes({bytes.get(), capacity}, Held());
    m_begin = 0;
    m_bytes = std::move(bytes);
    m_capacity = capacity;
    return true;
}

bool ReceiveBuffer::GrowToward(size_t total) {
    if (total <= m_capacity || Held().size() < m_capacity) return true;
    return Resize(std::min(total, std::max(2 * m_capacity, kFirstGrowth)));
}

MutableBytes ReceiveBuffer::Room(size_t total) {
    const Bytes held = Held();
    if (held.empty() || m_begin + total > m_capacity) {
        // Nearly always empty: a stream's block is handed on whole.
        if (!held.empty()) std::memmove(m_bytes.get(), held.data(), held.size());
        m_begin = 0;
        m_end = held.size();
    }
    return {m_bytes.get() + m_end, m_capacity - m_end};
}

Bytes ReceiveBuffer::Take(size_t count) {
    const Bytes taken = Held().first(count);
    m_begin += count;
    return taken;
}

}  // namespace quorvex
