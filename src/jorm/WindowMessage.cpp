/*
 * Posts go through one atomic function pointer that is never null, so the sink can be swapped
 * while other threads post.
 */
#include "jorm/WindowMessage.h"

#include <atomic>

namespace quorvex {
namespace {

constinit std::atomic<WindowMessageSink> g_sink = os::PostToWindow;

}  // namespace

void PostWindowMessage(void* window, uint32_t message, uintptr_t first, intptr_t second) {
    g_sink.load()(window, message, first, second);
}

void SetWindowMessageSink(WindowMessageSink sink) {
    g_sink = sink ? sink : os::PostToWindow;
}

}  // namespace quorvex
