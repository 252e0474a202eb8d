/*
 * Keeps a thread that waits for the next Enter and aborts the program, naming the run and step,
 * when none comes within the limit. Destruction ends the watch and joins the thread.
 */
#include "Watchdog.h"

#include <cstdio>
#include <cstdlib>

namespace quorvex::test {

Watchdog::Watchdog(std::chrono::seconds limit) : m_limit(limit), m_thread([this] { Watch(); }) {}

Watchdog::~Watchdog() {
    {
        const std::lock_guard lock(m_mutex);
        m_done = true;
    }
    m_changed.notify_all();
    m_thread.join();
}

void Watchdog::Enter(uint64_t run, const char* step) {
    {
        const std::lock_guard lock(m_mutex);
        m_run = run;
        m_step = step;
        ++m_steps;
    }
    m_changed.notify_all();
}

void Watchdog::Report(const char* what) const {
    std::fprintf(stderr, "run %llu %s in its step '%s'\n", static_cast<unsigned long long>(m_run.load()),
                 what, m_step.load());
}

void Watchdog::Watch() {
    std::unique_lock lock(m_mutex);
    while (!m_done) {
        const uint64_t steps = m_steps;
        // Comparing the count, not the name, lets a repeated step restart the limit.
        if (m_changed.wait_for(lock, m_limit, [&] { return m_done || m_steps != steps; })) continue;
        Report("hangs");
        std::abort();
    }
}

}  // namespace quorvex::test
