// The debugger's output. Only Windows has one; elsewhere the text is dropped unless a sink is set.
#pragma once

// MinGW's plain "printf" means the system's dialect, which is not the one that is linked.
#ifdef __MINGW32__
#define QUORVEX_PRINTF(formatAt, argumentsAt) __attribute__((format(gnu_printf, formatAt, argumentsAt)))
#else
#define QUORVEX_PRINTF(formatAt, argumentsAt) __attribute__((format(printf, formatAt, argumentsAt)))
#endif

namespace quorvex {

void JORM_OutputDebugString(const char* text);
// One line of at most 5118 characters; the line feed is added. Keeps the system error.
void JORM_DebugPrint(const char* format, ...) QUORVEX_PRINTF(1, 2);

// Null restores the platform's output.
using DebugSink = void (*)(const char* text);
void SetDebugSink(DebugSink sink);

}  // namespace quorvex
