// The one thread that ticks for all live views. It runs while any is registered.
#pragma once

#include <chrono>
#include <map>
#include <memory>

#include "jorm/Event.h"
#include "jorm/Thread.h"

namespace quorvex {

class IExchangeProxy {
public:
    static constexpr std::chrono::milliseconds kTick{5000};

    // A tick must not register or unregister. One may still be running when its handle has been unregistered.
    bool RigisterCommandIndex(int32_t handle, Job tick);
    void UnregisterCommandIndex(int32_t handle);

private:
    void ExchangeProxyThread(const Event& exit);

    std::mutex m_threadLock;  // taken first; held while the thread starts or is taken to be joined
    Thread m_thread;
    std::shared_ptr<Event> m_exit;

    std::mutex m_tableLock;
    std::map<int32_t, Job> m_ticks;
};

IExchangeProxy& GetExchangeProxy();

}  // namespace quorvex
