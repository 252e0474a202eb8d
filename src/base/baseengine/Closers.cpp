#include "base/baseengine/Closers.h"

#include "jorm/FlexPool.h"
#include "jorm/StackSize.h"

namespace quorvex {
namespace {

// Each closer may wait for a callback of any length, so they should not queue behind one another.
constexpr size_t kMaxClosers = 512;
constexpr uint32_t kCloserIdleMs = 1000;

struct Closers {
    std::mutex mutex;
    std::unique_ptr<FlexPool> pool;
    // From the last clean-up to the next start-up.
    bool closed = false;
};

Closers& TheClosers() {
    static auto& closers = *new Closers;
    return closers;
}

}  // namespace

void CloseLater(Job job) {
    Closers& closers = TheClosers();
    const std::lock_guard lock(closers.mutex);
    if (closers.closed) return;
    if (!closers.pool)
        closers.pool = std::make_unique<FlexPool>(kMaxClosers, kCloserIdleMs, StackOf(ThreadKind::Closer));
    closers.pool->Post(std::move(job));
}

void JoinClosers() {
    std::unique_ptr<FlexPool> pool;
    {
        const std::lock_guard lock(TheClosers().mutex);
        TheClosers().closed = true;
        pool.swap(TheClosers().pool);
    }
    if (pool) pool->Stop();
}

void OpenClosers() {
    const std::lock_guard lock(TheClosers().mutex);
    TheClosers().closed = false;
}

}  // namespace quorvex
