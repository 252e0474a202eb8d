/*
 * Routes the global operator new forms and the wrapped pthread_create through ShouldFail, which
 * numbers the requests that count and refuses the one whose number equals the target. Arm sets the
 * target and starts the count; Disarm ends it and tells whether the refusal came. A request counts
 * by the mode given to Arm and by two flags of its own thread, which the scopes InLibrary and
 * Exempt set and put back. What isn't refused goes to malloc or posix_memalign, so the delete
 * forms can all end in free.
 */
#include "FailingAllocator.h"

#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <new>

#include "jorm/Thread.h"

namespace quorvex::test::allocation {
namespace {

std::atomic<bool> armed = false;
std::atomic<uint64_t> seen = 0;
std::atomic<uint64_t> target = 0;
std::atomic<bool> failed = false;
std::atomic<Counted> counting = Counted::OnCaller;

// Plain values, so that reading them needs no allocation and works while a thread starts or ends.
thread_local bool inLibrary = false;
thread_local bool exempt = false;

bool Counts() {
    // An exemption wins in both modes, so a callback's own code on a library thread doesn't shift
    // the numbering.
    if (exempt) return false;
    return counting.load(std::memory_order_relaxed) == Counted::OnCaller ? inLibrary : IsLibraryThread();
}

// Decides for each allocation and thread start.
bool ShouldFail() {
    // The acquire pairs with the release in Arm: a thread that sees the flag set also sees the
    // mode, target and zeroed count, which is why those can be read relaxed.
    if (!armed.load(std::memory_order_acquire) || !Counts()) return false;
    // The atomic increment gives each request its own number, so one thread at most hits the
    // target. With a target of 3, requests 1 and 2 pass, the third fails and the fourth passes
    // again.
    if (++seen != target.load(std::memory_order_relaxed)) return false;
    failed = true;
    return true;
}

}  // namespace

void Arm(Counted which, uint64_t failAt) {
    counting = which;
    seen = 0;
    failed = false;
    target = failAt;
    // Must stay the last store, or a thread could count against the previous run's target.
    armed.store(true, std::memory_order_release);
}

bool Disarm() {
    armed = false;
    return failed;
}

bool Fired() {
    return failed;
}

// The former value is kept rather than assumed false, so an inner scope that ends leaves the outer
// one in force.
InLibrary::InLibrary() : m_outer(inLibrary) {
    inLibrary = true;
}

InLibrary::~InLibrary() {
    inLibrary = m_outer;
}

Exempt::Exempt() : m_outer(exempt) {
    exempt = true;
}

Exempt::~Exempt() {
    exempt = m_outer;
}

}  // namespace quorvex::test::allocation

namespace {

using quorvex::test::allocation::ShouldFail;

void* Allocate(size_t size) noexcept {
    if (ShouldFail()) return nullptr;
    // malloc(0) may return null, which the callers here would take for a failure, so an empty
    // request asks for one byte.
    return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(size_t size, std::align_val_t alignment) noexcept {
    if (ShouldFail()) return nullptr;
    void* memory = nullptr;
    const size_t bytes = size == 0 ? 1 : size;
    return posix_memalign(&memory, static_cast<size_t>(alignment), bytes) == 0 ? memory : nullptr;
}

void* AllocateOrThrow(size_t size) {
    if (void* memory = Allocate(size)) return memory;
    throw std::bad_alloc();
}

void* AllocateAlignedOrThrow(size_t size, std::align_val_t alignment) {
    if (void* memory = AllocateAligned(size, alignment)) return memory;
    throw std::bad_alloc();
}

}  // namespace

// A thread needs memory for its stack, so its start is one more allocation that may fail. The link
// option --wrap sends the library's calls here.
extern "C" int __real_pthread_create(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);

extern "C" int __wrap_pthread_create(pthread_t* thread, const pthread_attr_t* attributes,
                                     void* (*body)(void*), void* argument) {
    // EAGAIN is what pthread_create itself returns when resources are short, so the caller meets
    // an ordinary failure.
    if (ShouldFail()) return EAGAIN;
    return __real_pthread_create(thread, attributes, body, argument);
}

void* operator new(size_t size) {
    return AllocateOrThrow(size);
}

void* operator new[](size_t size) {
    return AllocateOrThrow(size);
}

void* operator new(size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

void* operator new[](size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}

void* operator new(size_t size, std::align_val_t alignment) {
    return AllocateAlignedOrThrow(size, alignment);
}

void* operator new[](size_t size, std::align_val_t alignment) {
    return AllocateAlignedOrThrow(size, alignment);
}

void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}

void* operator new[](size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return AllocateAligned(size, alignment);
}

void operator delete(void* memory) noexcept {
    std::free(memory);
}

void operator delete[](void* memory) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, size_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, size_t, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, size_t, std::align_val_t) noexcept {
    std::free(memory);
}

void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}

void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept {
    std::free(memory);
}
