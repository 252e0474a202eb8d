#include "base/baseengine/Closers.h"

#include <memory>

#include "jorm/FlexPool.h"
#include "jorm/StackSize.h"

namespace quorvex {
namespace {

// Each closer may wait for a callback of any length, so they should not queue behind one another.
constexpr size_t kMaxClosers = 512;
constexpr uint32_t kCloserIdleMs = 1000;

struct Closers {
    std::mutex mutex;
    std::shared_ptr<FlexPool> pool;
    // From the last clean-up to the next start-up.
    bool closed = false;
};

Closers& TheClosers() {
    static auto& closers = *new Closers;
    return closers;
}

// Runs its wait once more when dropped unfinished, which the last clean-up does with the closers' queued
// jobs, on a thread that no library thread waits for.
class PendingJoin {
public:
    explicit PendingJoin(std::function<bool()> join)
        : m_join(std::make_unique<std::function<bool()>>(std::move(join))) {}
    PendingJoin(const PendingJoin&) = delete;
    PendingJoin& operator=(const PendingJoin&) = delete;
    ~PendingJoin() {
        // Still refused: the threads still use what the wait holds, so it is never freed.
        if (Run()) return;
        [[maybe_unused]] const std::function<bool()>* const kept = m_join.release();
    }

    bool Run() {
        if (!m_done) RunGuarded([this] { m_done = (*m_join)(); });
        return m_done;
    }

private:
    std::unique_ptr<std::function<bool()>> m_join;
    bool m_done = false;
};

}  // namespace

// Jobs are destroyed outside the lock, since dropping a pending join waits.
void CloseLater(Job job) {
    std::shared_ptr<FlexPool> pool;
    {
        Closers& closers = TheClosers();
        const std::lock_guard lock(closers.mutex);
        if (closers.closed) return;
        if (!closers.pool)
            closers.pool =
                std::make_shared<FlexPool>(kMaxClosers, kCloserIdleMs, StackOf(ThreadKind::Closer));
        pool = closers.pool;
    }
    pool->Post(std::move(job));
}

void JoinLater(std::function<bool()> join) {
    const auto pending = std::make_shared<PendingJoin>(std::move(join));
    CloseLater([pending] { pending->Run(); });
}

void JoinOrCloseLater(std::function<bool()> join) {
    if (!join()) JoinLater(std::move(join));
}

void JoinOrCloseLater(Thread& thread, Job afterwards) {
    JoinOrCloseLater(
        [thread = std::make_shared<Thread>(std::move(thread)), afterwards = std::move(afterwards)] {
            if (!thread->Join()) return false;
            if (afterwards) afterwards();
            return true;
        });
}

void JoinClosers() {
    std::shared_ptr<FlexPool> pool;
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
