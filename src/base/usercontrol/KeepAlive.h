#pragma once

#include <memory>

#include "jorm/Event.h"
#include "jorm/FlexPool.h"

namespace quorvex {

class User;

// Asks every logged-in device for a sign of life at a fixed period, and reports the lost and the
// restored ones as exceptions. Destroying it interrupts the questions under way.
class KeepAlive {
public:
    static std::unique_ptr<KeepAlive> Start();
    // Frees it once its threads have ended, on a closer when waiting for them here would close a ring.
    static void Stop(std::unique_ptr<KeepAlive> keepAlive);
    ~KeepAlive();

private:
    KeepAlive();
    void UserExchange();
    void UserLoopCheckExchange();
    void KeepAliveJob(User& user);

    Event m_stop;
    FlexPool m_pool;
    Thread m_thread;
};

}  // namespace quorvex
