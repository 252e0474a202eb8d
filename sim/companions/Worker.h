#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>

namespace quorvex::sim {

// The thread on which a stand-in calls back for one of its ports, clients or sessions.
class Worker {
public:
    Worker();
    ~Worker() { Close(); }

    void Post(std::function<void()> job);
    // Waits for the job. False when the worker is closed.
    bool Run(const std::function<void()>& job);
    // Finishes the posted jobs and ends the thread. From inside a job it drops them instead.
    void Close();

private:
    struct Queue;
    std::shared_ptr<Queue> m_queue;
};

// A stand-in's ports, clients or sessions by number. Each has a Worker named worker.
template <typename Object>
class Objects {
public:
    // Takes the lowest free number.
    int32_t Add(std::shared_ptr<Object> object = std::make_shared<Object>()) {
        const std::lock_guard lock(m_mutex);
        int32_t number = 0;
        while (!m_objects.try_emplace(number, object).second) {
            ++number;
        }
        return number;
    }

    std::shared_ptr<Object> Find(int32_t number) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_objects.find(number);
        return found == m_objects.end() ? nullptr : found->second;
    }

    // Returns only when no callback of the object runs on another thread.
    void Remove(int32_t number) {
        if (const auto object = Find(number)) object->worker.Close();
        const std::lock_guard lock(m_mutex);
        m_objects.erase(number);
    }

    void Clear() {
        std::map<int32_t, std::shared_ptr<Object>> removed;
        const std::lock_guard lock(m_mutex);
        removed.swap(m_objects);
    }

    // Runs a job on the object's thread and waits for it. False when there is no such object.
    bool Run(int32_t number, const std::function<void(Object&)>& job) {
        const auto object = Find(number);
        return object && object->worker.Run([&] { job(*object); });
    }

private:
    std::mutex m_mutex;
    std::map<int32_t, std::shared_ptr<Object>> m_objects;
};

}  // namespace quorvex::sim
