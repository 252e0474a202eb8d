// Messages to an application's window. Only Windows has windows; elsewhere they are dropped unless a sink is
// set.
#pragma once

#include <cstdint>

namespace quorvex {

// Does not wait for the window.
void PostWindowMessage(void* window, uint32_t message, uintptr_t first, intptr_t second);

// Null restores the platform's delivery.
using WindowMessageSink = void (*)(void* window, uint32_t message, uintptr_t first, intptr_t second);
void SetWindowMessageSink(WindowMessageSink sink);

namespace os {

// Supplied by each platform.
void PostToWindow(void* window, uint32_t message, uintptr_t first, intptr_t second);

}  // namespace os
}  // namespace quorvex
