// How logout, clean-up and the state export reach the sessions of all modules without knowing them.
#pragma once

#include <cstdint>

#include "base/baseengine/ModuleId.h"

namespace quorvex {

constexpr int32_t kAllUsers = -1;
constexpr uint32_t kMaxListeningServers = 10;

// Stops the user's sessions as CBaseModule::Stop does, and fails those that are still starting.
// Call it with no lock held. It keeps the last error.
void ForceCloseModules(int32_t userId);

// For the last clean-up: also waits for the sessions that are closing in the background.
void CloseAllModules();

// Sessions that have started and not been stopped. The frame does the counting.
uint32_t GetModuleCounter(ModuleId module);
uint32_t CountUserSessions(int32_t userId);

// Listening servers are not sessions, and count themselves.
void IncListenCounter();
void DecListenCounter();
uint32_t GetListenCounter();

}  // namespace quorvex
