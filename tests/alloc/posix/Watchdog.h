// Ends the program with a message when a step of a long walk hangs, which a test's own waits can't catch
// when the hang is inside a call.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace quorvex::test {

class Watchdog {
public:
    explicit Watchdog(std::chrono::seconds limit);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

    // The step now starting, which must end within the limit. The text must outlive the walk.
    void Enter(uint64_t run, const char* step);

    // Names the step that runs, for a program that is about to end. Takes no lock.
    void Report(const char* what) const;

private:
    void Watch();

    const std::chrono::seconds m_limit;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::atomic<uint64_t> m_run = 0;
    std::atomic<const char*> m_step = "start";
    uint64_t m_steps = 0;
    bool m_done = false;
    std::thread m_thread;  // Last, so that it starts once the rest exists.
};

}  // namespace quorvex::test
