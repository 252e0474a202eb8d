/*
 * Counts units under a mutex and lets threads sleep on a condition variable until there is one to
 * take. The JORM_Sem functions and JORM_SemaphoreObj keep that counter in an optional: creating
 * fills it, destroying empties it, and waits and posts on an empty one return false at once.
 */
#include "jorm/Semaphore.h"

#include "jorm/Wait.h"

namespace quorvex {

bool Semaphore::Post(uint32_t units) {
    // Notifying under the lock lets a woken thread destroy the semaphore at once.
    const std::lock_guard lock(m_mutex);
    // Subtracting cannot wrap, as the count never passes the maximum, while m_count + units could.
    // At 65530 of 65535, 5 units fit and 6 are refused.
    if (units > m_maximum - m_count) return false;
    m_count += units;
    if (units == 1) {
        m_posted.notify_one();
    } else {
        m_posted.notify_all();
    }
    return true;
}

bool Semaphore::Wait(uint32_t timeoutMs) {
    std::unique_lock lock(m_mutex);
    if (!WaitOn(m_posted, lock, timeoutMs, [this] { return m_count > 0; })) return false;
    --m_count;
    return true;
}

bool JORM_SemCreate(JORM_SEM_T& semaphore, uint32_t count) {
    if (count > Semaphore::kDefaultMaximum) return false;
    semaphore.emplace(count);
    return true;
}

bool JORM_SemDestroy(JORM_SEM_T& semaphore) {
    if (!semaphore) return false;
    semaphore.reset();
    return true;
}

bool JORM_SemWait(JORM_SEM_T& semaphore) {
    return JORM_SemTimedWait(semaphore, kWaitForever);
}

bool JORM_SemTimedWait(JORM_SEM_T& semaphore, uint32_t timeoutMs) {
    return semaphore && semaphore->Wait(timeoutMs);
}

bool JORM_SemPost(JORM_SEM_T& semaphore) {
    return semaphore && semaphore->Post();
}

bool JORM_SemaphoreObj::Create(uint32_t count) {
    // Closing comes before the range check, so a refused count leaves no semaphore behind.
    Close();
    if (count > INT32_MAX) return false;
    m_semaphore.emplace(count, INT32_MAX);
    return true;
}

bool JORM_SemaphoreObj::Wait(int32_t timeoutMs) {
    return JORM_SemTimedWait(m_semaphore, timeoutMs < 0 ? kWaitForever : static_cast<uint32_t>(timeoutMs));
}

}  // namespace quorvex
