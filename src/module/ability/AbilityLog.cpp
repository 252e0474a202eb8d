#include "module/ability/AbilityLog.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>

namespace quorvex {
namespace {

constexpr size_t kLineSize = 1024;

std::atomic<AbilityLogCallback> g_callback = nullptr;

}  // namespace

bool AbilitySetLogCallback(AbilityLogCallback callback) {
    if (!callback) return false;
    g_callback = callback;
    return true;
}

void AbilityLog(LogLevel level, const char* format, ...) {
    const AbilityLogCallback callback = g_callback;
    if (!callback) return;

    char line[kLineSize] = "AbilityAnalyze---";
    const size_t prefixLength = std::strlen(line);
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line + prefixLength, sizeof line - prefixLength, format, arguments);
    va_end(arguments);
    callback(level, line);
}

}  // namespace quorvex
