// The stack that each kind of library thread reserves. In a 32-bit process they share 2 GB with the
// application, and some kinds have a thread for each session, so each takes the size its work needs.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>

namespace quorvex {

inline constexpr size_t kStackKiB = 1024;
// The least for a thread that runs application callbacks, which callbacks.h promises them.
inline constexpr size_t kCallbackStack = 1024 * kStackKiB;
// What the pools take for 0.
inline constexpr size_t kPoolDefaultStack = 1024 * kStackKiB;
inline constexpr size_t kPlatformDefaultStack = 0;

enum class ThreadKind : size_t {
    LogWriter,
    KeepAlive,
    KeepAliveJob,
    AsyncLogin,
    LinkReceive,
    CompletionWorker,
    IoQueue,
    Listener,
    DatagramListener,
    ListenWorker,
    ExceptionDelivery,
    LiveViewWatch,
    AlarmTicker,
    Closer,
    WaveCapture,
    // A thread of one session: reconnection, a non-blocking start, sends and waits.
    SessionWorker,
    // One that also calls the application, as a playback's end or a registration's news.
    SessionCallbackWorker,
};

struct ThreadStack {
    ThreadKind kind;
    size_t given;  // 0: the platform's default
    bool runsCallbacks;
};

inline constexpr std::array kThreadStacks{
    ThreadStack{ThreadKind::LogWriter, 128 * kStackKiB, false},
    ThreadStack{ThreadKind::KeepAlive, 256 * kStackKiB, false},
    ThreadStack{ThreadKind::KeepAliveJob, 128 * kStackKiB, false},
    ThreadStack{ThreadKind::AsyncLogin, 128 * kStackKiB, true},
    ThreadStack{ThreadKind::LinkReceive, kPlatformDefaultStack, true},
    ThreadStack{ThreadKind::CompletionWorker, kPlatformDefaultStack, true},
    ThreadStack{ThreadKind::IoQueue, kPlatformDefaultStack, true},
    ThreadStack{ThreadKind::Listener, 256 * kStackKiB, false},
    ThreadStack{ThreadKind::DatagramListener, 256 * kStackKiB, true},
    ThreadStack{ThreadKind::ListenWorker, 512 * kStackKiB, true},
    ThreadStack{ThreadKind::ExceptionDelivery, 512 * kStackKiB, true},
    ThreadStack{ThreadKind::LiveViewWatch, kPlatformDefaultStack, false},
    ThreadStack{ThreadKind::AlarmTicker, kPlatformDefaultStack, false},
    ThreadStack{ThreadKind::Closer, 256 * kStackKiB, false},
    ThreadStack{ThreadKind::WaveCapture, kPlatformDefaultStack, true},
    ThreadStack{ThreadKind::SessionWorker, 256 * kStackKiB, false},
    ThreadStack{ThreadKind::SessionCallbackWorker, 256 * kStackKiB, true},
};

// In bytes; 0 leaves it to the platform.
constexpr size_t StackOf(ThreadKind kind) {
    const ThreadStack& stack = kThreadStacks[static_cast<size_t>(kind)];
    return stack.runsCallbacks ? std::max(stack.given, kCallbackStack) : stack.given;
}

static_assert(std::ranges::all_of(kThreadStacks, [](const ThreadStack& stack) {
    return &stack - kThreadStacks.data() == static_cast<ptrdiff_t>(stack.kind);
}));

}  // namespace quorvex
