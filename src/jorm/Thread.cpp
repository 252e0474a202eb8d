#include "jorm/Thread.h"

#include <atomic>
#include <exception>
#include <memory>
#include <utility>

#include "jorm/Debug.h"
#include "jorm/Platform.h"
#include "jorm/ThreadSqueeze.h"
#include "jorm/ThreadStart.h"
#include "jorm/WaitChain.h"

namespace quorvex {
namespace {

// Unlike the system's thread numbers, identities are never reused. Foreign threads have 0.
std::atomic<uint64_t> lastIdentity = 0;
thread_local uint64_t currentIdentity = 0;
std::atomic<size_t> runningThreads = 0;

// A thread counts from the call that starts it until the last of its body is gone.
struct Ending {
    ~Ending() { --runningThreads; }
};

// Counted before it can run, and no more when its start fails or throws.
struct Counting {
    Counting() { ++runningThreads; }
    ~Counting() {
        if (!started) --runningThreads;
    }
    bool started = false;
};

struct Launch {
    Job body;
    uint64_t identity;
    std::shared_ptr<WaitNode> node;
};

void ThreadEntry(void* argument) {
    const Ending ending;
    const std::unique_ptr<Launch> launch(static_cast<Launch*>(argument));
    currentIdentity = launch->identity;
    WaitChain::Adopt(launch->node.get());
    RunGuarded(launch->body);
    WaitChain::Adopt(nullptr);
}

}  // namespace

JORM_HANDLE StartLibraryThread(Job body, size_t stackSize, uint64_t* identity,
                               std::shared_ptr<WaitNode> node) {
    if (!MayStartThread()) return nullptr;
    if (!node) node = WaitChain::NewNode();
    // Owned here until the thread runs: the platform's start may throw for lack of memory.
    auto launch = std::make_unique<Launch>(std::move(body), ++lastIdentity, std::move(node));
    if (identity) *identity = launch->identity;
    Counting counting;
    const JORM_HANDLE handle = os::StartThread(ThreadEntry, launch.get(), stackSize);
    if (!handle) return nullptr;
    counting.started = true;
    // From here the thread owns its launch.
    [[maybe_unused]] Launch* const handedOver = launch.release();
    return handle;
}

struct Thread::State {
    ~State() {
        if (const JORM_HANDLE thread = handle) os::DetachThread(thread);
    }

    uint64_t identity = 0;
    const std::shared_ptr<WaitNode> node = WaitChain::NewNode();
    std::mutex joining;
    std::atomic<JORM_HANDLE> handle = nullptr;
};

Thread::Thread(Thread&& other) noexcept {
    const std::lock_guard lock(other.m_mutex);
    m_state = std::move(other.m_state);
}

Thread::~Thread() {
    Join();
}

bool Thread::Start(Job body, size_t stackSize) {
    Join();
    auto state = std::make_shared<State>();
    // Held so that the new thread already finds itself here.
    const std::lock_guard lock(m_mutex);
    state->handle = StartLibraryThread(std::move(body), stackSize, &state->identity, state->node);
    if (!state->handle) return false;
    m_state = std::move(state);
    return true;
}

bool Thread::Join() {
    const auto state = Current();
    if (!state || state->identity == currentIdentity) return true;
    const ScopedWait wait(*state->node);
    if (!wait) return false;
    const std::lock_guard lock(state->joining);
    if (state->handle && os::JoinThread(state->handle)) state->handle = nullptr;
    return true;
}

void Thread::Detach() {
    const std::lock_guard lock(m_mutex);
    m_state.reset();
}

bool Thread::Joinable() const {
    const auto state = Current();
    return state && state->handle;
}

bool Thread::IsCurrent() const {
    const auto state = Current();
    return state && state->identity == currentIdentity;
}

std::shared_ptr<Thread::State> Thread::Current() const {
    const std::lock_guard lock(m_mutex);
    return m_state;
}

bool StartDetachedThread(Job body, size_t stackSize) {
    const JORM_HANDLE handle = StartLibraryThread(std::move(body), stackSize);
    if (handle) os::DetachThread(handle);
    return handle != nullptr;
}

bool IsLibraryThread() {
    return currentIdentity != 0;
}

size_t RunningLibraryThreads() {
    return runningThreads;
}

void RunGuarded(const Job& job) {
    try {
        job();
    } catch (const std::exception& error) {
        JORM_DebugPrint("RunGuarded: a job threw: %s", error.what());
    } catch (...) {
        // Ending a thread unwinds its stack with something that is no C++ exception and must not be stopped.
        if (!std::current_exception()) throw;
        JORM_DebugPrint("RunGuarded: a job threw");
    }
}

}  // namespace quorvex
