// Memory for bytes that the kernel copies in or out of: placed where that copy is fast. A destination a
// few bytes past a cache line costs the copy about twice as much as one on a line, and a larger buffer
// starts on a page boundary. Like any heap memory, pages are not touched before they are used.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <vector>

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

// For a std::vector whose bytes the kernel copies.
template <typename T>
class KernelAllocator {
public:
    using value_type = T;

    KernelAllocator() = default;
    template <typename U>
    KernelAllocator(const KernelAllocator<U>&) {}

    T* allocate(size_t count) {
        return static_cast<T*>(::operator new(count * sizeof(T), KernelAlignment(count * sizeof(T))));
    }
    void deallocate(T* memory, size_t count) noexcept {
        ::operator delete(memory, KernelAlignment(count * sizeof(T)));
    }

    template <typename U>
    bool operator==(const KernelAllocator<U>&) const {
        return true;
    }
};

using KernelBuffer = std::vector<uint8_t, KernelAllocator<uint8_t>>;

}  // namespace quorvex
