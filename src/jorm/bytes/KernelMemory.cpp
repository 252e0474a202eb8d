/*
 * Blocks come from aligned new, and their deleter remembers the alignment. KernelBuffer builds on
 * them: its growing calls get the new block before they change any member, which is why a failed
 * allocation leaves it intact.
 */
#include "jorm/bytes/KernelMemory.h"

#include <algorithm>
#include <cstring>

namespace quorvex {
namespace {

constexpr size_t kPageSize = 4096;
constexpr size_t kCacheLine = 64;

}  // namespace

std::align_val_t KernelAlignment(size_t size) {
    return std::align_val_t{size >= kPageSize ? kPageSize : kCacheLine};
}

// Aligned delete must be given the same alignment as the new that made the block.
void KernelDelete::operator()(uint8_t* bytes) const noexcept {
    ::operator delete[](bytes, m_alignment);
}

KernelBytes AllocateKernelBytes(size_t size) {
    const std::align_val_t alignment = KernelAlignment(size);
    return KernelBytes(static_cast<uint8_t*>(::operator new[](size, alignment)), KernelDelete(alignment));
}

KernelBytes TryAllocateKernelBytes(size_t size) {
    const std::align_val_t alignment = KernelAlignment(size);
    return KernelBytes(static_cast<uint8_t*>(::operator new[](size, alignment, std::nothrow)),
                       KernelDelete(alignment));
}

void KernelBuffer::Reserve(size_t capacity) {
    if (capacity <= m_capacity) return;
    KernelBytes bytes = AllocateKernelBytes(capacity);
    if (m_size > 0) std::memcpy(bytes.get(), m_bytes.get(), m_size);
    m_bytes = std::move(bytes);
    m_capacity = capacity;
}

void KernelBuffer::GrowFor(size_t size) {
    // From a capacity of 100, a need for 101 bytes gives 200, and a need for 500 gives 500.
    if (size > m_capacity) Reserve(std::max(size, 2 * m_capacity));
}

void KernelBuffer::Resize(size_t size) {
    GrowFor(size);
    // Needed even when nothing was allocated, as Clear and shrinking leave old bytes behind
    // m_size.
    if (size > m_size) std::memset(m_bytes.get() + m_size, 0, size - m_size);
    m_size = size;
}

void KernelBuffer::Append(std::span<const uint8_t> bytes) {
    if (bytes.empty()) return;
    GrowFor(m_size + bytes.size());
    std::memcpy(m_bytes.get() + m_size, bytes.data(), bytes.size());
    m_size += bytes.size();
}

}  // namespace quorvex
