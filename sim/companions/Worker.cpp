#include "companions/Worker.h"

#include <condition_variable>
#include <deque>
#include <future>
#include <thread>

namespace quorvex::sim {

struct Worker::Queue {
    std::mutex mutex;
    std::condition_variable changed;
    std::deque<std::function<void()>> jobs;
    bool closed = false;
    std::thread thread;

    std::function<void()> Next() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return closed || !jobs.empty(); });
        if (jobs.empty()) return nullptr;
        auto job = std::move(jobs.front());
        jobs.pop_front();
        return job;
    }
};

Worker::Worker() : m_queue(std::make_shared<Queue>()) {}

void Worker::Post(std::function<void()> job) {
    const std::lock_guard lock(m_queue->mutex);
    if (m_queue->closed) return;
    m_queue->jobs.push_back(std::move(job));
    m_queue->changed.notify_one();
    if (m_queue->thread.joinable()) return;
    m_queue->thread = std::thread([queue = m_queue] {
        while (const auto next = queue->Next()) {
            next();
        }
    });
}

bool Worker::Run(const std::function<void()>& job) {
    // A job that is dropped answers false as it goes.
    struct Outcome {
        std::promise<bool> promise;
        bool ran = false;
        ~Outcome() { promise.set_value(ran); }
    };
    auto outcome = std::make_shared<Outcome>();
    auto ran = outcome->promise.get_future();
    Post([&job, outcome = std::move(outcome)] {
        job();
        outcome->ran = true;
    });
    return ran.get();
}

void Worker::Close() {
    std::unique_lock lock(m_queue->mutex);
    m_queue->closed = true;
    m_queue->changed.notify_one();
    std::thread thread = std::move(m_queue->thread);
    if (thread.get_id() == std::this_thread::get_id()) {
        m_queue->jobs.clear();
        thread.detach();
    }
    lock.unlock();
    if (thread.joinable()) thread.join();
}

}  // namespace quorvex::sim
