#pragma once

#include <array>
#include <atomic>
#include <cstring>
#include <type_traits>

#include "base/baseengine/CallbackGate.h"

namespace quorvex {

// An application's callback and its user value, which change as one, behind a gate:
//     CallbackSlot<ZAFO_DATA_CALLBACK> m_onData{Gate()};
//     m_onData(Handle(), data, size);  // the user value goes last
//
// A call reads the pair as its pass begins, so it uses either the old pair or the new one, never half of
// each: without a lock where its pass is alone in the gate, and again under the gate's lock where a change
// began meanwhile (CallbackGate::LockFreeRead). When Set returns, no call with the old pair is running or can
// start, except one on the setter's own thread and one that waits for it (see CallbackGate::Drain): the
// application may free the old user value. Store is for a pair that no call can have seen yet, such as one
// given to Start.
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
        const Words words = WordsOf({function, user});
        m_gate.Guard([&] {
            for (size_t word = 0; word < words.size(); ++word)
                m_target[word].store(words[word], std::memory_order_release);
            m_isSet = function != nullptr;
        });
    }

    bool IsSet() const { return m_isSet; }

    // False when there is no callback or the gate is closed. The look at whether one is set is inline, so
    // that a slot that is not set costs its caller no call, and only the call itself is out of line.
    template <typename... Arguments>
    [[gnu::always_inline]] bool operator()(Arguments... arguments) const {
        return IsSet() && CallWhileSet(arguments...);
    }
    // The same, for a caller that has asked IsSet itself, so that it reads its arguments only where a
    // callback is set.
    template <typename... Arguments>
    [[gnu::noinline]] bool CallWhileSet(Arguments... arguments) const {
        return CallPair([&](Function function, User user) { function(arguments..., user); });
    }
    // The same, answering true whatever the call did: a caller whose own answer that is ends in it by a jump,
    // and needs no frame of its own.
    template <typename... Arguments>
    [[gnu::noinline]] bool CallWhileSetThenTrue(Arguments... arguments) const {
        CallPair([&](Function function, User user) { function(arguments..., user); });
        return true;
    }

    // For a callback whose result matters, or whose user value is not last: call(function, user).
    // Inline, so that the call's arguments reach it in registers rather than through its caller's closure.
    template <typename Caller>
    [[gnu::always_inline]] bool Call(Caller&& call) const {
        return IsSet() && CallPair(call);
    }

private:
    template <typename Caller>
    [[gnu::always_inline]] bool CallPair(const Caller& call) const {
        // Read as the pass begins: a Set that this misses will wait for the call. A refused pass reads
        // nothing, so the empty pair answers for it too, where asking the pass would load its serial again.
        Target target{};
        const auto read = [&] { target = Read(); };
        const CallbackGate::Pass pass(m_gate, this, read, CallbackGate::LockFreeRead{});
        if (!target.function) return false;
        call(target.function, target.user);
        return true;
    }

    struct Target {
        Function function;
        User user;
    };
    static_assert(std::is_trivial_v<Target>);
    // The pair as atomic words, which a read without the lock may take while a Store writes them.
    using Words = std::array<uintptr_t, (sizeof(Target) + sizeof(uintptr_t) - 1) / sizeof(uintptr_t)>;

    static Words WordsOf(const Target& target) {
        Words words{};
        std::memcpy(words.data(), &target, sizeof(target));
        return words;
    }
    Target Read() const {
        Words words;
        for (size_t word = 0; word < words.size(); ++word)
            words[word] = m_target[word].load(std::memory_order_acquire);
        Target target;
        std::memcpy(&target, words.data(), sizeof(target));
        return target;
    }

    CallbackGate& m_gate;
    // Both change under the gate's lock.
    std::array<std::atomic<uintptr_t>, std::tuple_size_v<Words>> m_target{};
    std::atomic<bool> m_isSet = false;
};

}  // namespace quorvex
