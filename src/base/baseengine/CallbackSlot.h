#pragma once

#include <mutex>

#include "base/baseengine/CallbackGate.h"

namespace quorvex {

// An application's callback and its user value, which change as one, behind a gate:
//     CallbackSlot<ZAFO_DATA_CALLBACK> m_onData{Gate()};
//     m_onData(Handle(), data, size);  // the user value goes last
template <typename Function, typename User = void*>
class CallbackSlot {
public:
    explicit CallbackSlot(CallbackGate& gate) : m_gate(gate) {}

    // Waits for the calls in progress, as Drain does, so that the application may free the old user value.
    void Set(Function function, User user = {}) {
        Store(function, user);
        m_gate.Drain(this);
    }

    // As Set, without waiting.
    void Store(Function function, User user = {}) {
        const std::lock_guard lock(m_mutex);
        m_target = {function, user};
    }

    bool IsSet() const { return Load().function != nullptr; }

    // False when there is no callback or the gate is closed.
    template <typename... Arguments>
    bool operator()(Arguments... arguments) const {
        return Call([&](Function function, User user) { function(arguments..., user); });
    }

    // For a callback whose result matters, or whose user value is not last: call(function, user).
    template <typename Caller>
    bool Call(Caller&& call) const {
        if (!IsSet()) return false;
        const CallbackGate::Pass pass(m_gate, this);
        // Read from inside the gate: a Set that this misses will wait for the call.
        const Target target = Load();
        if (!pass || !target.function) return false;
        call(target.function, target.user);
        return true;
    }

private:
    struct Target {
        Function function = nullptr;
        User user{};
    };

    Target Load() const {
        const std::lock_guard lock(m_mutex);
        return m_target;
    }

    CallbackGate& m_gate;
    mutable std::mutex m_mutex;
    Target m_target;
};

}  // namespace quorvex
