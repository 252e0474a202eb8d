#include "jorm/Thread.h"

#include <process.h>

#include "jorm/ThreadHandle.h"
#include "jorm/win32/Win32.h"

namespace quorvex {
namespace os {
namespace {

constexpr DWORD kSuspendCountFailed = 0xFFFFFFFF;

struct Launch {
    void (*entry)(void* argument);
    void* argument;
};

unsigned __stdcall RunThread(void* parameter) {
    // Freed first, because JORM_Thread_Exit does not unwind.
    const Launch launch = *std::unique_ptr<Launch>(static_cast<Launch*>(parameter));
    launch.entry(launch.argument);
    return 0;
}

}  // namespace

JORM_HANDLE StartThread(void (*entry)(void* argument), void* argument, size_t stackSize) {
    auto launch = std::make_unique<Launch>(Launch{entry, argument});
    // Only reserved, so that a thousand threads do not commit a gigabyte.
    const uintptr_t thread = _beginthreadex(nullptr, static_cast<unsigned>(stackSize), RunThread,
                                            launch.get(), STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr);
    if (thread != 0) launch.release();
    return reinterpret_cast<JORM_HANDLE>(thread);
}

bool JoinThread(JORM_HANDLE thread) {
    if (GetThreadId(thread) == GetCurrentThreadId()) return false;
    return WaitForSingleObject(thread, INFINITE) == WAIT_OBJECT_0 && CloseHandle(thread);
}

void DetachThread(JORM_HANDLE thread) {
    CloseHandle(thread);
}

bool SuspendThread(JORM_HANDLE thread) {
    return ::SuspendThread(thread) != kSuspendCountFailed;
}

bool ResumeThread(JORM_HANDLE thread) {
    return ::ResumeThread(thread) != kSuspendCountFailed;
}

bool SetThreadPriority(JORM_HANDLE thread, int priority) {
    return ::SetThreadPriority(thread, priority);
}

bool SetProcessPriorityClass(int priorityClass) {
    return SetPriorityClass(GetCurrentProcess(), priorityClass);
}

}  // namespace os

uint32_t CurrentThreadId() {
    return GetCurrentThreadId();
}

void JORM_Thread_Exit() {
    _endthreadex(0);
}

static_assert(kInvalidTlsSlot == TLS_OUT_OF_INDEXES);

uint32_t JORM_TlsAlloc() {
    return TlsAlloc();
}

bool JORM_TlsSetValue(uint32_t slot, void* value) {
    return slot != kInvalidTlsSlot && TlsSetValue(slot, value);
}

void* JORM_TlsGetValue(uint32_t slot) {
    return slot == kInvalidTlsSlot ? nullptr : TlsGetValue(slot);
}

bool JORM_TlsFree(uint32_t slot) {
    return slot != kInvalidTlsSlot && TlsFree(slot);
}

}  // namespace quorvex
