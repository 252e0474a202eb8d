#pragma once

#include <condition_variable>
#include <mutex>
#include <optional>

#include "jorm/Types.h"

namespace quorvex {

class Semaphore {
public:
    static constexpr uint32_t kDefaultMaximum = 65535;

    explicit Semaphore(uint32_t count = 0, uint32_t maximum = kDefaultMaximum)
        : m_count(count < maximum ? count : maximum), m_maximum(maximum) {}

    // False, and no change, when the count would pass its maximum.
    bool Post(uint32_t units = 1);
    // True when a unit was taken.
    bool Wait(uint32_t timeoutMs = kWaitForever);

private:
    std::mutex m_mutex;
    std::condition_variable m_posted;
    uint32_t m_count;
    const uint32_t m_maximum;
};

// A semaphore with an explicit lifetime. Every operation fails on one that is not created.
using JORM_SEM_T = std::optional<Semaphore>;

bool JORM_SemCreate(JORM_SEM_T& semaphore, uint32_t count);
bool JORM_SemDestroy(JORM_SEM_T& semaphore);
bool JORM_SemWait(JORM_SEM_T& semaphore);
bool JORM_SemTimedWait(JORM_SEM_T& semaphore, uint32_t timeoutMs);
bool JORM_SemPost(JORM_SEM_T& semaphore);

// A semaphore that counts up to INT32_MAX.
class JORM_SemaphoreObj {
public:
    explicit JORM_SemaphoreObj(uint32_t count = 0) { Create(count); }

    bool Create(uint32_t count);
    void Close() { m_semaphore.reset(); }
    bool Post(uint32_t units = 1) { return m_semaphore && m_semaphore->Post(units); }
    // A negative time waits without limit.
    bool Wait(int32_t timeoutMs);

private:
    JORM_SEM_T m_semaphore;
};

}  // namespace quorvex
