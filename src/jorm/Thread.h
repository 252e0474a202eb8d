#pragma once

#include <functional>
#include <memory>
#include <mutex>

#include "jorm/Types.h"

namespace quorvex {

using Job = std::function<void()>;

// A thread that is joined when its owner goes. Any thread may call any member, the thread itself included.
class Thread {
public:
    Thread() = default;
    Thread(Thread&& other) noexcept;
    Thread& operator=(Thread&&) = delete;
    // Joins; on the thread itself, or when the join is refused, it detaches instead, and the body must keep
    // alive what it still uses.
    ~Thread();

    // Joins the previous thread first. Exceptions end the body and go no further. The stack size comes
    // from StackOf (jorm/StackSize.h); 0 leaves it to the platform.
    bool Start(Job body, size_t stackSize = 0);

    // Waits until the body has ended and been destroyed. Returns at once on the thread itself. False, without
    // waiting, when the thread waits for the caller (jorm/WaitChain.h): then the caller leaves the join to a
    // thread that can wait, and must not free what the body uses.
    bool Join();

    // Lets the thread run on unowned.
    void Detach();

    // Started, and neither joined nor detached.
    bool Joinable() const;
    bool IsCurrent() const;

private:
    struct State;
    std::shared_ptr<State> Current() const;

    mutable std::mutex m_mutex;
    std::shared_ptr<State> m_state;
};

bool StartDetachedThread(Job body, size_t stackSize = 0);

// True on every thread that the runtime started, pool and IO workers included.
bool IsLibraryThread();
// Those whose body has not yet ended. A joined thread counts no more once its join has returned.
size_t RunningLibraryThreads();

// Runs a job and swallows what it throws.
void RunGuarded(const Job& job);

// Supplied by each platform: the number that the system's tools show for the calling thread.
uint32_t CurrentThreadId();

}  // namespace quorvex
