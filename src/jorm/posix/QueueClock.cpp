/*
 * Implements the queue's clock on the real steady clock, as one object shared by its callers.
 */
#include "jorm/posix/QueueClock.h"

namespace quorvex::os {
namespace {

class SteadyClock final : public QueueClock {
public:
    TimePoint Now() const override { return SteadyNow(); }

    bool WaitUntil(std::condition_variable_any& changed, QueueLock& lock, TimePoint deadline,
                   const std::function<bool()>& done) override {
        // The condition is checked first, so nothing sleeps when it already holds.
        return changed.wait_until(lock, deadline, done);
    }
};

}  // namespace

std::shared_ptr<QueueClock> SteadyQueueClock() {
    static const auto clock = std::make_shared<SteadyClock>();
    return clock;
}

}  // namespace quorvex::os
