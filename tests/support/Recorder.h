#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>

#include "support/Wire.h"

namespace quorvex::test {

// Collects what callbacks report on the library's threads, for the test's thread to wait on.
// A wait that runs out throws, which fails the test.
template <typename Event>
class Recorder {
public:
    // For a callback whose user value is the recorder.
    static Recorder& From(void* user) { return *static_cast<Recorder*>(user); }

    void Add(Event event) {
        const std::lock_guard lock(m_mutex);
        m_events.push_back(std::move(event));
        m_taken.push_back(false);
        m_grown.notify_all();
    }

    // The oldest event that no earlier wait has returned.
    Event Next() {
        return WaitFor([](const Event&) { return true; });
    }

    // The same among the events that match.
    template <typename Predicate>
    Event WaitFor(Predicate matches) {
        std::unique_lock lock(m_mutex);
        size_t index = 0;
        Wait(lock, [&] {
            while (index < m_events.size() && (m_taken[index] || !matches(m_events[index]))) {
                ++index;
            }
            return index < m_events.size();
        });
        m_taken[index] = true;
        return m_events[index];
    }

    // All events so far, once there are at least that many.
    std::vector<Event> WaitForCount(size_t count) {
        std::unique_lock lock(m_mutex);
        Wait(lock, [&] { return m_events.size() >= count; });
        return m_events;
    }

    std::vector<Event> All() { return WaitForCount(0); }
    size_t Count() { return All().size(); }

    void Clear() {
        const std::lock_guard lock(m_mutex);
        m_events.clear();
        m_taken.clear();
    }

private:
    template <typename Condition>
    void Wait(std::unique_lock<std::mutex>& lock, Condition condition) {
        if (m_grown.wait_for(lock, kPatience, condition)) return;
        throw sim::NeverHappened("the awaited event is not among the " + std::to_string(m_events.size()) +
                                 " that came");
    }

    std::mutex m_mutex;
    std::condition_variable m_grown;
    std::vector<Event> m_events;
    std::vector<bool> m_taken;
};

// Joins the blocks of a stream, however they were cut.
class ByteRecorder {
public:
    static ByteRecorder& From(void* user) { return *static_cast<ByteRecorder*>(user); }

    void Add(const void* data, size_t size);
    // All bytes so far, once there are at least that many, or when patience runs out.
    Wire WaitForSize(size_t size);
    Wire All() { return WaitForSize(0); }

private:
    std::mutex m_mutex;
    std::condition_variable m_grown;
    Wire m_bytes;
};

// Holds a callback or a handler at one point until the test lets it go on.
class Gate {
public:
    void Open() { m_opened.Add(true); }
    // False when it stayed shut.
    bool Wait();

private:
    Recorder<bool> m_opened;
};

// For a state that can only be polled, such as a progress: EXPECT_TRUE(Eventually([&] { ... })).
bool Eventually(const std::function<bool()>& condition);

}  // namespace quorvex::test
