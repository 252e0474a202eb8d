// The callback of an asynchronous operation: a function of (error, bytes) that can only be moved. A capture
// of up to kInlineSize bytes that moves without throwing, such as a shared pointer or two, is kept in place,
// so that starting an operation, which a stream does for each block, allocates nothing; a larger one goes
// to the heap.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace quorvex {

class CompletionCallback {
public:
    CompletionCallback() = default;
    // Both convert implicitly, as a function's do: from nullptr, and from a lambda.
    CompletionCallback(std::nullptr_t) {}

    template <typename Function, typename Stored = std::decay_t<Function>,
              typename = std::enable_if_t<!std::is_same_v<Stored, CompletionCallback> &&
                                          std::is_invocable_v<Stored&, uint32_t, uint32_t>>>
    CompletionCallback(Function&& function) {
        if constexpr (kKeptInPlace<Stored>) {
            new (m_storage) Stored(std::forward<Function>(function));
            m_kind = &kKindOf<InPlace<Stored>>;
        } else {
            new (m_storage) Stored*(new Stored(std::forward<Function>(function)));
            m_kind = &kKindOf<OnHeap<Stored>>;
        }
    }

    CompletionCallback(CompletionCallback&& other) noexcept { Take(other); }
    CompletionCallback& operator=(CompletionCallback&& other) noexcept {
        if (this != &other) {
            Clear();
            Take(other);
        }
        return *this;
    }
    CompletionCallback(const CompletionCallback&) = delete;
    CompletionCallback& operator=(const CompletionCallback&) = delete;
    ~CompletionCallback() { Clear(); }

    explicit operator bool() const { return m_kind != nullptr; }
    // Must not be empty.
    void operator()(uint32_t error, uint32_t bytes) const { m_kind->call(m_storage, error, bytes); }

private:
    static constexpr size_t kInlineSize = 32;

    // How to call, move and destroy what is stored.
    struct Kind {
        void (*call)(void* storage, uint32_t error, uint32_t bytes);
        void (*move)(void* from, void* to) noexcept;
        void (*destroy)(void* storage) noexcept;
    };

    static constexpr size_t kInlineAlignment = alignof(void*);

    template <typename Stored>
    static constexpr bool kKeptInPlace =
        (sizeof(Stored) <= kInlineSize) &&
        (alignof(Stored) <= kInlineAlignment) && std::is_nothrow_move_constructible_v<Stored>;

    template <typename Stored>
    struct InPlace {
        static Stored& Of(void* storage) { return *std::launder(static_cast<Stored*>(storage)); }
        static void Call(void* storage, uint32_t error, uint32_t bytes) {
            std::invoke(Of(storage), error, bytes);
        }
        static void Move(void* from, void* to) noexcept {
            new (to) Stored(std::move(Of(from)));
            Of(from).~Stored();
        }
        static void Destroy(void* storage) noexcept { Of(storage).~Stored(); }
    };

    template <typename Stored>
    struct OnHeap {
        static Stored*& Of(void* storage) { return *std::launder(static_cast<Stored**>(storage)); }
        static void Call(void* storage, uint32_t error, uint32_t bytes) {
            std::invoke(*Of(storage), error, bytes);
        }
        static void Move(void* from, void* to) noexcept { new (to) Stored*(Of(from)); }
        static void Destroy(void* storage) noexcept { delete Of(storage); }
    };

    template <typename Place>
    static constexpr Kind kKindOf{.call = &Place::Call, .move = &Place::Move, .destroy = &Place::Destroy};

    void Take(CompletionCallback& other) noexcept {
        if (!other.m_kind) return;
        other.m_kind->move(other.m_storage, m_storage);
        m_kind = std::exchange(other.m_kind, nullptr);
    }

    void Clear() noexcept {
        if (m_kind) std::exchange(m_kind, nullptr)->destroy(m_storage);
    }

    // Called through a const callback, as a function's call is.
    alignas(kInlineAlignment) mutable unsigned char m_storage[kInlineSize];
    const Kind* m_kind = nullptr;
};

}  // namespace quorvex
