// Re-entrant locks and conditions with an explicit lifetime. Where a scope can hold the lock, the standard
// library's types are the better choice.
#pragma once

#include <list>
#include <mutex>
#include <optional>

#include "jorm/Semaphore.h"

namespace quorvex {

// Every operation fails on a mutex or a condition that is not created.
using JORM_MUTEX_T = std::optional<std::recursive_mutex>;

void JORM_MutexCreate(JORM_MUTEX_T& mutex);
bool JORM_MutexDestroy(JORM_MUTEX_T& mutex);
bool JORM_MutexLock(JORM_MUTEX_T& mutex);
bool JORM_MutexTryLock(JORM_MUTEX_T& mutex);
bool JORM_MutexUnlock(JORM_MUTEX_T& mutex);

class JORM_MutexObj {
public:
    void Lock() { m_mutex.lock(); }
    bool TryLock() { return m_mutex.try_lock(); }
    void Unlock() { m_mutex.unlock(); }

private:
    std::recursive_mutex m_mutex;
};

using JORM_LockObj = JORM_MutexObj;

// The waiting threads, oldest first. The callers' mutex guards them, so it is held for signalling too.
using JORM_COND_T = std::optional<std::list<Semaphore*>>;

void JORM_CondCreate(JORM_COND_T& condition);
bool JORM_CondDestroy(JORM_COND_T& condition);
// True when signalled, and never otherwise. The mutex is held once, and again on return.
bool JORM_CondWait(JORM_COND_T& condition, JORM_MUTEX_T& mutex);
bool JORM_CondTimedWait(JORM_COND_T& condition, JORM_MUTEX_T& mutex, uint32_t timeoutMs);
// Both are lost when nobody waits.
bool JORM_CondSignal(JORM_COND_T& condition);
bool JORM_CondBroadcast(JORM_COND_T& condition);

}  // namespace quorvex
