// Who among the library's threads waits for whom: joins, pool stops and the callback gate's drains. A thread
// waits for one other at a time, so the waits form chains, and a wait that would close a ring is refused
// before it begins; its caller leaves it to a thread that can wait.
//
// What holds, for whoever changes it:
// - Every wait of the library for one of its own threads registers here, under the chain's lock, before it
//   blocks, and clears its link when it is over. So of two threads that would wait for each other, the
//   second to register finds the ring and does not wait.
// - A node lives at least as long as any link to it: a library thread's node is shared with its Thread
//   object, and a thread that is waited for in a drain is inside a pass, so alive.
#pragma once

#include <condition_variable>
#include <memory>
#include <mutex>

namespace quorvex {

struct WaitNode {
    const WaitNode* waitsFor = nullptr;  // guarded by WaitChain::Lock
};

class WaitChain {
public:
    static std::mutex& Lock();
    // Told whenever a drain's link is cleared.
    static std::condition_variable& Released();

    // The calling thread's node.
    static WaitNode& ThisThread();
    // For a thread about to start: the node that it and its Thread object share.
    static std::shared_ptr<WaitNode> NewNode();
    // Run first on the new thread.
    static void Adopt(WaitNode* node);

    // Needs the lock: whether `target` is `self`, or waits for it directly or through others.
    static bool ReachesFrom(const WaitNode& target, const WaitNode& self);
};

// The calling thread's wait for another, while it lasts. False when that wait would close a ring, and then
// the caller must not wait.
class ScopedWait {
public:
    explicit ScopedWait(const WaitNode& target);
    ScopedWait(const ScopedWait&) = delete;
    ScopedWait& operator=(const ScopedWait&) = delete;
    ~ScopedWait();

    explicit operator bool() const { return m_registered; }

private:
    WaitNode& m_self;
    bool m_registered = false;
};

}  // namespace quorvex
