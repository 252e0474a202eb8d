// What a session kind does when its link is lost: reconnect, or report the loss.
#pragma once

#include <cstdint>
#include <functional>

namespace quorvex {

enum class RetryWithoutThread {
    AtNextLimit,  // the session's own ticks come round to it again
    AfterPause,   // the link tries again itself, after the pause between attempts
};

struct RelinkRules {
    // In log lines, for a reconnect thread that can't start.
    const char* kind = "";
    // Before each attempt, also one that finds no thread to run on, and after the one that succeeds.
    uint32_t reconnecting = 0;
    uint32_t reconnected = 0;
    // Without reconnection (off, or a link that the device opened): the link is closed, then this runs.
    // None: the session reports its loss itself, and the link stays.
    std::function<void()> onLoss;
    bool mayReconnect = true;
    // Attempts once a second, as if the interval setting were 0 and a second; else after the interval and
    // 1 ms.
    bool oncePerSecond = false;
    RetryWithoutThread withoutThread = RetryWithoutThread::AtNextLimit;
    // Closing waits for a running handler; on a tick thread that serves every session it goes to a worker.
    bool lossOnWorker = false;
    // On the worker, after `reconnected` is posted.
    std::function<void()> onReconnected;
};

}  // namespace quorvex
