// Types that the whole runtime shares.
//
// Runtime operations report failure by their result alone. They never set the library's last error; the
// system's own code stays available, for log lines, through JORM_GetLastError.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quorvex {

// Time-outs are milliseconds. 0 only polls.
inline constexpr uint32_t kWaitForever = 0xFFFFFFFF;

using JORM_HANDLE = void*;
using JORM_SOCKET = intptr_t;
using JORM_FILE = intptr_t;
inline constexpr JORM_SOCKET kInvalidSocket = -1;
inline constexpr JORM_FILE kInvalidFile = -1;

// Microseconds since 1970-01-01 00:00:00 UTC.
using JORM_TIME_T = int64_t;

// Supplied by each platform: the calling thread's system error code.
int JORM_GetLastError();
void JORM_SetLastError(int code);

}  // namespace quorvex
