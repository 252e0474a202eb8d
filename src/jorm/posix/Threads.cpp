#include <link.h>
#include <pthread.h>
#include <unistd.h>

#include <cerrno>
#include <memory>

#include "jorm/Platform.h"
#include "jorm/Thread.h"
#include "jorm/ThreadHandle.h"

namespace quorvex {
namespace os {
namespace {

struct Entry {
    void (*function)(void*);
    void* argument;
};

void* RunEntry(void* allocated) {
    const Entry entry = *std::unique_ptr<Entry>(static_cast<Entry*>(allocated));
    entry.function(entry.argument);
    return nullptr;
}

// The C library takes a thread's thread-local data, the host program's included, out of its stack.
size_t ThreadLocalSize() {
    size_t total = 0;
    const auto addModule = [](dl_phdr_info* module, size_t, void* sum) {
        for (const auto& segment : std::span(module->dlpi_phdr, module->dlpi_phnum)) {
            if (segment.p_type == PT_TLS) *static_cast<size_t*>(sum) += segment.p_memsz;
        }
        return 0;
    };
    dl_iterate_phdr(addModule, &total);
    return total;
}

pthread_t ThreadOf(JORM_HANDLE thread) {
    return reinterpret_cast<pthread_t>(thread);
}

}  // namespace

JORM_HANDLE StartThread(void (*entry)(void* argument), void* argument, size_t stackSize) {
    static const size_t threadLocalSize = ThreadLocalSize();
    auto* const allocated = new Entry{entry, argument};
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    if (stackSize != 0) pthread_attr_setstacksize(&attributes, stackSize + threadLocalSize);
    pthread_t thread;
    const int error = pthread_create(&thread, &attributes, RunEntry, allocated);
    pthread_attr_destroy(&attributes);
    if (error == 0) return reinterpret_cast<JORM_HANDLE>(thread);
    delete allocated;
    errno = error;
    return nullptr;
}

bool JoinThread(JORM_HANDLE thread) {
    return pthread_join(ThreadOf(thread), nullptr) == 0;
}

void DetachThread(JORM_HANDLE thread) {
    pthread_detach(ThreadOf(thread));
}

// POSIX could only do it with a signal handler, and those belong to the host program.
bool SuspendThread(JORM_HANDLE) {
    return false;
}

// No thread is ever suspended, and resuming one that runs is no error.
bool ResumeThread(JORM_HANDLE) {
    return true;
}

bool SetThreadPriority(JORM_HANDLE thread, int priority) {
    return pthread_setschedprio(ThreadOf(thread), priority) == 0;
}

bool SetProcessPriorityClass(int) {
    return false;
}

}  // namespace os

uint32_t CurrentThreadId() {
    return static_cast<uint32_t>(gettid());
}

void JORM_Thread_Exit() {
    pthread_exit(nullptr);
}

uint32_t JORM_TlsAlloc() {
    pthread_key_t key;
    return pthread_key_create(&key, nullptr) == 0 ? key : kInvalidTlsSlot;
}

bool JORM_TlsSetValue(uint32_t slot, void* value) {
    return slot != kInvalidTlsSlot && pthread_setspecific(slot, value) == 0;
}

void* JORM_TlsGetValue(uint32_t slot) {
    return slot == kInvalidTlsSlot ? nullptr : pthread_getspecific(slot);
}

bool JORM_TlsFree(uint32_t slot) {
    return slot != kInvalidTlsSlot && pthread_key_delete(slot) == 0;
}

}  // namespace quorvex
