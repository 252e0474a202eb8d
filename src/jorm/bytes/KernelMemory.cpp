#include "jorm/bytes/KernelMemory.h"

namespace quorvex {
namespace {

constexpr size_t kPageSize = 4096;
constexpr size_t kCacheLine = 64;

}  // namespace

std::align_val_t KernelAlignment(size_t size) {
    return std::align_val_t{size >= kPageSize ? kPageSize : kCacheLine};
}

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

}  // namespace quorvex
