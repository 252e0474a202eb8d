// How a companion library's callback finds its receiver. The library is given a number, never an
// address, so a call that comes late finds nothing instead of freed memory.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>

namespace quorvex {

// True while the calling thread is inside CallbackTable::Visit.
bool IsInCompanionCallback();

class CompanionCallbackScope {
public:
    CompanionCallbackScope();
    CompanionCallbackScope(const CompanionCallbackScope&) = delete;
    CompanionCallbackScope& operator=(const CompanionCallbackScope&) = delete;
    ~CompanionCallbackScope();

    // Logs what a receiver threw.
    static void ReportException() noexcept;
};

// There is one table for each type of receiver.
template <typename Receiver>
class CallbackTable {
public:
    static CallbackTable& Instance() {
        static auto* table = new CallbackTable;
        return *table;
    }

    void Put(int32_t number, Receiver receiver) {
        auto entry = std::make_shared<const Receiver>(std::move(receiver));
        const std::lock_guard lock(m_mutex);
        m_receivers[number].swap(entry);
    }

    // Takes the lowest free number.
    int32_t Add(Receiver receiver) {
        const auto entry = std::make_shared<const Receiver>(std::move(receiver));
        const std::lock_guard lock(m_mutex);
        int32_t number = 0;
        while (!m_receivers.try_emplace(number, entry).second) {
            ++number;
        }
        return number;
    }

    void Remove(int32_t number) {
        // What the receiver owns is let go outside the lock.
        typename Receivers::node_type removed;
        const std::lock_guard lock(m_mutex);
        removed = m_receivers.extract(number);
    }

    // Hands the receiver to `call` with no lock held, and lets no exception into the library's code.
    template <typename Call>
    void Visit(int32_t number, Call&& call) noexcept {
        const CompanionCallbackScope scope;
        try {
            if (const auto receiver = Find(number)) call(*receiver);
        } catch (...) {
            CompanionCallbackScope::ReportException();
        }
    }

private:
    using Receivers = std::map<int32_t, std::shared_ptr<const Receiver>>;

    std::shared_ptr<const Receiver> Find(int32_t number) {
        const std::lock_guard lock(m_mutex);
        const auto found = m_receivers.find(number);
        return found == m_receivers.end() ? nullptr : found->second;
    }

    std::mutex m_mutex;
    Receivers m_receivers;
};

// A table's number in the guise of a library's user data, and back.
inline void* AsUserData(int32_t number) {
    return reinterpret_cast<void*>(static_cast<intptr_t>(number));
}

inline int32_t FromUserData(void* user) {
    return static_cast<int32_t>(reinterpret_cast<intptr_t>(user));
}

}  // namespace quorvex
