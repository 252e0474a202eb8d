#pragma once

#include <atomic>

#include "base/baseengine/CallbackGate.h"

namespace quorvex {

// An application's callback and its user value, which change as one, behind a gate:
//     CallbackSlot<ZAFO_DATA_CALLBACK> m_onData{Gate()};
//     m_onData(Handle(), data, size);  // the user value goes last
//
// A call reads the pair as its pass begins, under the gate's lock, so it uses either the old pair or the
// new one, never half of each. When Set returns, no call with the old pair is running or can start, except
// one on the setter's own thread and one that waits for it (see CallbackGate::Drain): the application may
// free the old user value. Store is for a pair that no call can have seen yet, such as one given to Start.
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
        m_gate.Guard([&] {
            m_target = {function, user};
            m_isSet = function != nullptr;
        });
    }

    bool IsSet() const { return m_isSet; }

    // False when there is no callback or the gate is closed.
    template <typename... Arguments>
    bool operator()(Arguments... arguments) const {
        return Call([&](Function function, User user) { function(arguments..., user); });
    }

    // For a callback whose result matters, or whose user value is not last: call(function, user).
    // Inline, so that the call's arguments reach it in registers rather than through its caller's closure.
    template <typename Caller>
    [[gnu::always_inline]] bool Call(Caller&& call) const {
        if (!IsSet()) return false;
        // Read as the pass begins, under the gate's own lock: a Set that this misses will wait for the call.
        Target target;
        const auto read = [&] { target = m_target; };
        const CallbackGate::Pass pass(m_gate, this, read);
        if (!pass || !target.function) return false;
        call(target.function, target.user);
        return true;
    }

private:
    struct Target {
        Function function = nullptr;
        User user{};
    };

    CallbackGate& m_gate;
    // Both change under the gate's lock.
    Target m_target;
    std::atomic<bool> m_isSet = false;
};

}  // namespace quorvex
