#include "support/BusyLoad.h"

#include <atomic>
#include <thread>
#include <vector>

namespace quorvex::bench {

// Threads: no benchmark that runs here counts the process's processor time.
struct BusyLoad::Loops {
    std::atomic<bool> stop = false;
    std::vector<std::thread> threads;
};

BusyLoad::BusyLoad(size_t processors) : m_loops(std::make_unique<Loops>()) {
    while (m_loops->threads.size() < processors) {
        m_loops->threads.emplace_back([&stop = m_loops->stop] {
            while (!stop.load(std::memory_order_relaxed)) {
            }
        });
    }
}

BusyLoad::~BusyLoad() {
    m_loops->stop = true;
    for (std::thread& thread : m_loops->threads) {
        thread.join();
    }
}

}  // namespace quorvex::bench
