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
