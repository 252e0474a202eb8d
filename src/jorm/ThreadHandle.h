// Threads and thread-local slots by handle, for code that needs more control than Thread gives.
#pragma once

#include "jorm/Types.h"

namespace quorvex {

using JORM_ThreadRoutine = uint32_t (*)(void* parameter);

// Null on failure. A suspended thread runs its routine only after JORM_Thread_Resume.
JORM_HANDLE JORM_Thread_Create(JORM_ThreadRoutine routine, void* parameter, size_t stackSize = 0,
                               bool suspended = false);
bool JORM_Thread_CreateDetached(JORM_ThreadRoutine routine, void* parameter, size_t stackSize = 0);
// Also frees the handle.
bool JORM_Thread_Join(JORM_HANDLE thread);
// Only Windows can suspend a thread that is running.
bool JORM_Thread_Suspend(JORM_HANDLE thread);
bool JORM_Thread_Resume(JORM_HANDLE thread);
bool JORM_Thread_SetPriority(JORM_HANDLE thread, int priority);
// Sets the priority class of the whole process, which only Windows has.
bool JORM_Thread_SetSchedPolicy(JORM_HANDLE thread, int priorityClass);

// Holds a handle without owning it: the thread must be joined explicitly.
class JORM_ThreadObj {
public:
    bool Create(JORM_ThreadRoutine routine, void* parameter, size_t stackSize = 0, bool suspended = false);
    bool Join();
    bool Suspend() { return JORM_Thread_Suspend(m_thread); }
    bool Resume() { return JORM_Thread_Resume(m_thread); }
    bool SetPriority(int priority) { return JORM_Thread_SetPriority(m_thread, priority); }
    bool SetSchedPolicy(int priorityClass) { return JORM_Thread_SetSchedPolicy(m_thread, priorityClass); }

private:
    JORM_HANDLE m_thread = nullptr;
};

inline constexpr uint32_t kInvalidTlsSlot = 0xFFFFFFFF;

// Supplied by each platform.
[[noreturn]] void JORM_Thread_Exit();
uint32_t JORM_TlsAlloc();
bool JORM_TlsSetValue(uint32_t slot, void* value);
void* JORM_TlsGetValue(uint32_t slot);
bool JORM_TlsFree(uint32_t slot);

}  // namespace quorvex
