#include "jorm/Mutex.h"

namespace quorvex {

void JORM_MutexCreate(JORM_MUTEX_T& mutex) {
    mutex.emplace();
}

bool JORM_MutexDestroy(JORM_MUTEX_T& mutex) {
    if (!mutex) return false;
    mutex.reset();
    return true;
}

bool JORM_MutexLock(JORM_MUTEX_T& mutex) {
    if (mutex) mutex->lock();
    return mutex.has_value();
}

bool JORM_MutexTryLock(JORM_MUTEX_T& mutex) {
    return mutex && mutex->try_lock();
}

bool JORM_MutexUnlock(JORM_MUTEX_T& mutex) {
    if (!mutex) return false;
    mutex->unlock();
    return true;
}

void JORM_CondCreate(JORM_COND_T& condition) {
    condition.emplace();
}

bool JORM_CondDestroy(JORM_COND_T& condition) {
    if (!condition) return false;
    condition.reset();
    return true;
}

bool JORM_CondWait(JORM_COND_T& condition, JORM_MUTEX_T& mutex) {
    return JORM_CondTimedWait(condition, mutex, kWaitForever);
}

bool JORM_CondTimedWait(JORM_COND_T& condition, JORM_MUTEX_T& mutex, uint32_t timeoutMs) {
    if (!condition || !mutex) return false;
    Semaphore signal;
    condition->push_back(&signal);
    mutex->unlock();
    signal.Wait(timeoutMs);
    mutex->lock();
    // A signal takes its waiter off the list, and counts even when it came just after the time-out.
    return condition->remove(&signal) == 0;
}

bool JORM_CondSignal(JORM_COND_T& condition) {
    if (condition && !condition->empty()) {
        condition->front()->Post();
        condition->pop_front();
    }
    return condition.has_value();
}

bool JORM_CondBroadcast(JORM_COND_T& condition) {
    while (condition && !condition->empty()) {
        JORM_CondSignal(condition);
    }
    return condition.has_value();
}

}  // namespace quorvex
