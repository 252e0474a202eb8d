// The ability library's log lines, which go wherever its owner routes them.
#pragma once

#include "base/sdklog/SdkLog.h"

namespace quorvex {

using AbilityLogCallback = void (*)(LogLevel level, const char* text);

// Refuses a null callback and keeps the earlier one.
bool AbilitySetLogCallback(AbilityLogCallback callback);

void AbilityLog(LogLevel level, const char* format, ...) QUORVEX_PRINTF(2, 3);

}  // namespace quorvex
