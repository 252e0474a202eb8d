#pragma once

#include <cstddef>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_map>
#include <utility>
#include <vector>

namespace quorvex {

// Blocks of one size, taken from the heap a chunk at a time up to a limit, and kept until the pool goes.
// Under AddressSanitizer each block is an allocation of its own, so that misuse is still found.
class MemPool {
public:
    // Every block, also one of another size, may hold any type that needs no extra alignment.
    static constexpr size_t kBlockAlignment = alignof(std::max_align_t);

    MemPool(size_t blockSize, size_t blocksPerChunk, size_t maxBlocks);
    MemPool(const MemPool&) = delete;
    MemPool& operator=(const MemPool&) = delete;
    ~MemPool();

    // Null when all blocks are in use or there is no memory. Other sizes come from the heap.
    void* MemPoolAlloc(size_t size) noexcept;
    // The size is the one that was asked for. An address that is no block in use is ignored.
    void MemPoolFree(void* address, size_t size) noexcept;

    // An object in a block, or null. The pool must outlive it.
    template <typename T, typename... Arguments>
    std::shared_ptr<T> MakeShared(Arguments&&... arguments) {
        static_assert(alignof(T) <= kBlockAlignment);
        const auto release = [this](void* block) { MemPoolFree(block, sizeof(T)); };
        std::unique_ptr<void, decltype(release)> block(MemPoolAlloc(sizeof(T)), release);
        if (!block) return nullptr;
        T* object = new (block.get()) T(std::forward<Arguments>(arguments)...);
        block.release();
        return std::shared_ptr<T>(object, [release](T* dead) {
            dead->~T();
            release(dead);
        });
    }

private:
    struct ChunkDelete {
        void operator()(std::byte* chunk) const noexcept;
    };
    using Chunk = std::unique_ptr<std::byte, ChunkDelete>;

    void Grow();

    const size_t m_blockSize;
    const size_t m_blocksPerChunk;
    const size_t m_maxBlocks;

    std::mutex m_mutex;
    std::unordered_map<void*, Chunk> m_chunks;  // by their first block
    std::unordered_map<void*, bool> m_inUse;    // every block made
    std::vector<void*> m_free;
};

}  // namespace quorvex
