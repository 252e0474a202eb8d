// The debugger's output. Only Windows has one; elsewhere the text is dropped unless a sink is set.
#pragma once

namespace quorvex {

void JORM_OutputDebugString(const char* text);
// One line of at most 5118 characters; the line feed is added. Keeps the system error.
[[gnu::format(printf, 1, 2)]] void JORM_DebugPrint(const char* format, ...);

// Null restores the platform's output.
using DebugSink = void (*)(const char* text);
void SetDebugSink(DebugSink sink);

}  // namespace quorvex
