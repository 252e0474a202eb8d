// The one way into the log. No call waits for output or changes the last error, and a line that is
// switched off is not even formatted. Text from outside goes in through "%s", never as the format.
#pragma once

#include <cstdarg>

// MinGW's plain "printf" means the system's dialect, which is not the one that is linked.
#ifdef __MINGW32__
#define QUORVEX_PRINTF(formatAt, argumentsAt) __attribute__((format(gnu_printf, formatAt, argumentsAt)))
#else
#define QUORVEX_PRINTF(formatAt, argumentsAt) __attribute__((format(printf, formatAt, argumentsAt)))
#endif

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
