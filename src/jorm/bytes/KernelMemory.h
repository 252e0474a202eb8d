// Memory for bytes that the kernel copies in or out of: placed where that copy is fast. A destination a
// few bytes past a cache line costs the copy about twice as much as one on a line, and a larger buffer
// starts on a page boundary. Like any heap memory, pages are not touched before they are used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <span>
#include <utility>

namespace quorvex {

// The alignment of a block of `size` bytes: a page from a page's size up, else a cache line, so that a
// small block doesn't waste most of a page.
std::align_val_t KernelAlignment(size_t size);

class KernelDelete {
public:
    KernelDelete() = default;
    explicit KernelDelete(std::align_val_t alignment) : m_alignment(alignment) {}
    void operator()(uint8_t* bytes) const noexcept;

private:
    std::align_val_t m_alignment{alignof(std::max_align_t)};
};

using KernelBytes = std::unique_ptr<uint8_t[], KernelDelete>;

// Throws std::bad_alloc without the memory, as new does.
KernelBytes AllocateKernelBytes(size_t size);
// Null without the memory.
KernelBytes TryAllocateKernelBytes(size_t size);

// Bytes that grow at the end, in memory placed as above. A std::vector with an allocator of its own would
// copy and fill them one at a time; these go in with memcpy. Growing throws std::bad_alloc without the
// memory and then leaves everything as it was.
class KernelBuffer {
public:
    KernelBuffer() = default;
    // Zeroed.
    explicit KernelBuffer(size_t size) { Resize(size); }
    // What is moved from is left empty.
    KernelBuffer(KernelBuffer&& other) noexcept
        : m_bytes(std::move(other.m_bytes)),
          m_size(std::exchange(other.m_size, 0)),
          m_capacity(std::exchange(other.m_capacity, 0)) {}
    KernelBuffer& operator=(KernelBuffer&& other) noexcept {
        m_bytes = std::move(other.m_bytes);
        m_size = std::exchange(other.m_size, 0);
        m_capacity = std::exchange(other.m_capacity, 0);
        return *this;
    }

    // A range of bytes, as a span takes it.
    uint8_t* data() { return m_bytes.get(); }
    const uint8_t* data() const { return m_bytes.get(); }
    uint8_t* begin() { return data(); }
    uint8_t* end() { return data() + m_size; }
    const uint8_t* begin() const { return data(); }
    const uint8_t* end() const { return data() + m_size; }
    size_t size() const { return m_size; }
    bool empty() const { return m_size == 0; }

    void Reserve(size_t capacity);
    // What is added is zeroed.
    void Resize(size_t size);
    void Append(std::span<const uint8_t> bytes);
    // Keeps the memory.
    void Clear() { m_size = 0; }

private:
    // Room for at least `size`, at least doubling, so that appending one by one costs a copy of each byte
    // about once.
    void GrowFor(size_t size);

    KernelBytes m_bytes;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

}  // namespace quorvex
