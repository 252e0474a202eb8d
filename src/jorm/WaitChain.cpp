#include "jorm/WaitChain.h"

namespace quorvex {
namespace {

struct Chain {
    std::mutex mutex;
    std::condition_variable released;
};

Chain& TheChain() {
    static auto& chain = *new Chain;
    return chain;
}

// A library thread points at the node that its Thread object shares; any other thread has its own.
thread_local WaitNode* t_adopted = nullptr;
thread_local WaitNode t_own;

}  // namespace

std::mutex& WaitChain::Lock() {
    return TheChain().mutex;
}

std::condition_variable& WaitChain::Released() {
    return TheChain().released;
}

WaitNode& WaitChain::ThisThread() {
    return t_adopted ? *t_adopted : t_own;
}

std::shared_ptr<WaitNode> WaitChain::NewNode() {
    return std::make_shared<WaitNode>();
}

void WaitChain::Adopt(WaitNode* node) {
    t_adopted = node;
}

bool WaitChain::ReachesFrom(const WaitNode& target, const WaitNode& self) {
    for (const WaitNode* node = &target; node; node = node->waitsFor) {
        if (node == &self) return true;
    }
    return false;
}

ScopedWait::ScopedWait(const WaitNode& target) : m_self(WaitChain::ThisThread()) {
    const std::lock_guard lock(WaitChain::Lock());
    if (WaitChain::ReachesFrom(target, m_self)) return;
    m_self.waitsFor = &target;
    m_registered = true;
}

ScopedWait::~ScopedWait() {
    if (!m_registered) return;
    const std::lock_guard lock(WaitChain::Lock());
    m_self.waitsFor = nullptr;
}

}  // namespace quorvex
