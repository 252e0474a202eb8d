#include "base/sdklog/SdkLog.h"

#include <cstdio>
#include <new>

#include "base/sdklog/LogModule.h"
#include "jorm/Time.h"

namespace quorvex {
namespace {

constexpr size_t kLongestText = 10237;  // prefix and message, without the line end
constexpr const char* kLevelNames[] = {"DISABLE", "ERR", "DBG", "INF"};

size_t FormatLogPrefix(char* line, size_t room, LogLevel level) {
    const JORM_TIME_EXP_T now = LocalTimeNow();
    return std::snprintf(line, room, "[%04d-%02d-%02d %02d:%02d:%02d.%03d][%s] ", now.year + kBaseYear,
                         now.month + 1, now.day, now.hour, now.minute, now.second, now.microsecond / 1000,
                         kLevelNames[static_cast<int>(level)]);
}

QUORVEX_PRINTF(2, 0) LogResult WriteLine(LogLevel level, const char* format, va_list arguments) {
    LogModule& log = GetLogModule();
    if (const LogResult admitted = log.Admit(level); admitted != LogResult::Queued) return admitted;

    char line[kLongestText + sizeof "\r\n"];
    size_t length = FormatLogPrefix(line, sizeof line, level);
    const int messageLength = std::vsnprintf(line + length, sizeof line - length, format, arguments);
    if (messageLength < 0 || length + messageLength > kLongestText) return LogResult::TooLong;
    length += messageLength;
    line[length++] = '\r';
    line[length++] = '\n';
    try {
        return log.PushLogLine({line, length});
    } catch (const std::bad_alloc&) {
        return LogResult::Full;
    }
}

}  // namespace

bool IsLogged(LogLevel level) {
    return GetLogModule().Admit(level) == LogResult::Queued;
}

LogResult WriteSdkLog(LogLevel level, const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    const LogResult result = WriteLine(level, format, arguments);
    va_end(arguments);
    return result;
}

void LogError(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    WriteLine(LogLevel::Error, format, arguments);
    va_end(arguments);
}

void LogDebug(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    WriteLine(LogLevel::Debug, format, arguments);
    va_end(arguments);
}

void LogInfo(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    WriteLine(LogLevel::Info, format, arguments);
    va_end(arguments);
}

}  // namespace quorvex
