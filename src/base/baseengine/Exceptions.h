// Reports of what happens in the background, for the application's exception callback or window.
#pragma once

#include <quorvex/callbacks.h>

#include <cstdint>
#include <functional>

namespace quorvex {

// The type is a ZAFO_EXCEPTION_TYPE, and the callback finds errorCode as its last error.
// Never waits and never calls the application itself, so any lock may be held. False when it was dropped.
// A session uses its own PostException.
bool PostException(uint32_t type, int32_t userId, int32_t handle, uint32_t errorCode = 0);

// Asks stillWanted just before the delivery.
bool PostExceptionIf(uint32_t type, int32_t userId, int32_t handle, uint32_t errorCode,
                     std::function<bool()> stillWanted);

// Starts the first delivery thread, which stays, so that exceptions still arrive when the process can start
// no more threads, as when many sessions lose their device at once. For each session's start.
void KeepExceptionDelivery();

// A window takes precedence over the callback.
void SetExceptionCallBack(uint32_t message, ZAFO_HWND window, ZAFO_EXCEPTION_CALLBACK callback, void* user);
void SetMessageWindow(uint32_t message, ZAFO_HWND window);

// Forgets both, drops what is queued and waits for the callbacks that are running. Until the next
// OpenExceptionDelivery, for the first start-up after it, nothing is delivered.
void StopExceptionDelivery();
void OpenExceptionDelivery();

}  // namespace quorvex
