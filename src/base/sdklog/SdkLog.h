// The one way into the log. No call waits for output or changes the last error, and a line that is
// switched off is not even formatted. Text from outside goes in through "%s", never as the format.
#pragma once

#include <cstdarg>

#include "jorm/Debug.h"

namespace quorvex {

enum class LogLevel { Disabled = 0, Error = 1, Debug = 2, Info = 3 };

enum class LogResult { Queued, NoWriter, Stopped, AboveLevel, Full, NoTarget, TooLong };

LogResult WriteSdkLog(LogLevel level, const char* format, ...) QUORVEX_PRINTF(2, 3);

void LogError(const char* format, ...) QUORVEX_PRINTF(1, 2);
void LogDebug(const char* format, ...) QUORVEX_PRINTF(1, 2);
void LogInfo(const char* format, ...) QUORVEX_PRINTF(1, 2);

// For a line on a hot path whose arguments are costly to make.
bool IsLogged(LogLevel level);

}  // namespace quorvex
