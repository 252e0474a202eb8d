#include "jorm/Debug.h"

#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "jorm/Platform.h"

namespace quorvex {
namespace {

constexpr size_t kMaxLine = 5118;

std::atomic<DebugSink> debugSink = nullptr;

}  // namespace

void JORM_OutputDebugString(const char* text) {
    if (!text) return;
    const DebugSink sink = debugSink;
    (sink ? sink : os::WriteToDebugger)(text);
}

void JORM_DebugPrint(const char* format, ...) {
    const int error = JORM_GetLastError();
    char line[kMaxLine + 2] = {};
    va_list arguments;
    va_start(arguments, format);
    std::vsnprintf(line, kMaxLine + 1, format, arguments);
    va_end(arguments);
    line[std::strlen(line)] = '\n';
    JORM_OutputDebugString(line);
    JORM_SetLastError(error);
}

void SetDebugSink(DebugSink sink) {
    debugSink = sink;
}

}  // namespace quorvex
