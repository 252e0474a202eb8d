#include "base/baseengine/MemPool.h"

#include <algorithm>

namespace quorvex {
namespace {

#ifdef __SANITIZE_ADDRESS__
constexpr bool kReuseBlocks = false;
#else
constexpr bool kReuseBlocks = true;
#endif

// 32-bit Windows heaps give only 8 bytes, fewer than a double or an SSE value in a block may need.
constexpr std::align_val_t kAlignment{MemPool::kBlockAlignment};

size_t RoundUpToAlignment(size_t size) {
    return (size + MemPool::kBlockAlignment - 1) / MemPool::kBlockAlignment * MemPool::kBlockAlignment;
}

}  // namespace

MemPool::MemPool(size_t blockSize, size_t blocksPerChunk, size_t maxBlocks)
    : m_blockSize(blockSize), m_blocksPerChunk(kReuseBlocks ? blocksPerChunk : 1), m_maxBlocks(maxBlocks) {}

void MemPool::ChunkDelete::operator()(std::byte* chunk) const noexcept {
    ::operator delete(chunk, kAlignment);
}

MemPool::~MemPool() = default;

void* MemPool::MemPoolAlloc(size_t size) noexcept {
    if (size != m_blockSize) return ::operator new(size, kAlignment, std::nothrow);

    const std::lock_guard lock(m_mutex);
    try {
        if (m_free.empty()) Grow();
    } catch (const std::bad_alloc&) {
        // Whatever blocks Grow did add are usable.
    }
    if (m_free.empty()) return nullptr;
    void* block = m_free.back();
    m_free.pop_back();
    m_inUse.find(block)->second = true;
    return block;
}

void MemPool::MemPoolFree(void* address, size_t size) noexcept {
    if (size != m_blockSize) return ::operator delete(address, kAlignment);

    const std::lock_guard lock(m_mutex);
    const auto block = m_inUse.find(address);
    if (block == m_inUse.end() || !block->second) return;
    if constexpr (kReuseBlocks) {
        block->second = false;
        m_free.push_back(address);
    } else {
        m_inUse.erase(block);
        m_chunks.erase(address);
    }
}

void MemPool::Grow() {
    const size_t count = std::min(m_blocksPerChunk, m_maxBlocks - m_inUse.size());
    if (count == 0) return;
    // Room for every block, so that freeing never allocates.
    m_free.reserve(m_inUse.size() + count);

    const size_t stride = RoundUpToAlignment(m_blockSize);
    Chunk chunk(static_cast<std::byte*>(::operator new((count - 1) * stride + m_blockSize, kAlignment)));
    std::byte* const first = chunk.get();
    m_chunks.emplace(first, std::move(chunk));
    for (size_t index = count; index-- > 0;) {
        m_inUse.emplace(first + index * stride, false);
        m_free.push_back(first + index * stride);
    }
}

}  // namespace quorvex
