// What a link calls with each block it receives.
#pragma once

#include <cstdint>
#include <memory>
#include <type_traits>
#include <utility>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

// A function object of (Bytes data, uint32_t error) -> bool, as std::function holds one, whose call hands
// its arguments on in registers rather than through references, since every block of every link comes this
// way. Copies share the one object.
class DataCallback {
public:
    // Implicit, as std::function's.
    DataCallback() = default;
    DataCallback(std::nullptr_t) {}
    template <typename Function>
    requires(!std::is_same_v<Function, DataCallback> &&
             std::is_invocable_r_v<bool, Function&, Bytes, uint32_t>) DataCallback(Function function) {
        // A null function pointer is no callback, as in std::function.
        if constexpr (std::is_pointer_v<Function>) {
            if (!function) return;
        }
        m_call = std::make_shared<Holder<Function>>(std::move(function));
    }

    explicit operator bool() const { return m_call != nullptr; }
    bool operator()(Bytes data, uint32_t error) const { return (*m_call)(data, error); }

private:
    class Call {
    public:
        virtual ~Call() = default;
        virtual bool operator()(Bytes data, uint32_t error) = 0;
    };
    template <typename Function>
    class Holder final : public Call {
    public:
        explicit Holder(Function function) : m_function(std::move(function)) {}
        bool operator()(Bytes data, uint32_t error) override { return m_function(data, error); }

    private:
        Function m_function;
    };

    std::shared_ptr<Call> m_call;
};

}  // namespace quorvex
