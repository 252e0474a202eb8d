#include "jorm/ThreadHandle.h"

#include "jorm/Event.h"
#include "jorm/Platform.h"
#include "jorm/ThreadStart.h"

namespace quorvex {
namespace {

struct ThreadRecord {
    JORM_HANDLE thread = nullptr;
    // A thread created suspended waits for this, since not every platform can start one that way.
    Event released;
};

ThreadRecord* RecordOf(JORM_HANDLE thread) {
    return static_cast<ThreadRecord*>(thread);
}

}  // namespace

JORM_HANDLE JORM_Thread_Create(JORM_ThreadRoutine routine, void* parameter, size_t stackSize,
                               bool suspended) {
    if (!routine) return nullptr;
    auto record = std::make_unique<ThreadRecord>();
    if (!suspended) record->released.Set();
    record->thread = StartLibraryThread(
        [routine, parameter, released = &record->released] {
            released->Wait();
            routine(parameter);
        },
        stackSize);
    return record->thread ? record.release() : nullptr;
}

bool JORM_Thread_CreateDetached(JORM_ThreadRoutine routine, void* parameter, size_t stackSize) {
    return routine && StartDetachedThread([=] { routine(parameter); }, stackSize);
}

bool JORM_Thread_Join(JORM_HANDLE thread) {
    if (!thread || !os::JoinThread(RecordOf(thread)->thread)) return false;
    delete RecordOf(thread);
    return true;
}

bool JORM_Thread_Suspend(JORM_HANDLE thread) {
    if (!thread) return false;
    return !RecordOf(thread)->released.IsSet() || os::SuspendThread(RecordOf(thread)->thread);
}

bool JORM_Thread_Resume(JORM_HANDLE thread) {
    if (!thread) return false;
    ThreadRecord& record = *RecordOf(thread);
    if (record.released.IsSet()) return os::ResumeThread(record.thread);
    record.released.Set();
    return true;
}

bool JORM_Thread_SetPriority(JORM_HANDLE thread, int priority) {
    return thread && os::SetThreadPriority(RecordOf(thread)->thread, priority);
}

bool JORM_Thread_SetSchedPolicy(JORM_HANDLE thread, int priorityClass) {
    return thread && os::SetProcessPriorityClass(priorityClass);
}

bool JORM_ThreadObj::Create(JORM_ThreadRoutine routine, void* parameter, size_t stackSize, bool suspended) {
    m_thread = JORM_Thread_Create(routine, parameter, stackSize, suspended);
    return m_thread != nullptr;
}

bool JORM_ThreadObj::Join() {
    if (!JORM_Thread_Join(m_thread)) return false;
    m_thread = nullptr;
    return true;
}

}  // namespace quorvex
