// Between the runtime's times and the system's, which count units of 100 ns since 1601.
#pragma once

#include "jorm/win32/Win32.h"

namespace quorvex::os {

inline constexpr int64_t kFileTimeUnitsPerMicro = 10;
inline constexpr int64_t kMicrosFrom1601To1970 = 11644473600000000;

inline uint64_t JoinWords(DWORD high, DWORD low) {
    return uint64_t{high} << 32 | low;
}

inline JORM_TIME_T FromFileTime(FILETIME time) {
    const uint64_t units = JoinWords(time.dwHighDateTime, time.dwLowDateTime);
    return static_cast<int64_t>(units / kFileTimeUnitsPerMicro) - kMicrosFrom1601To1970;
}

inline FILETIME ToFileTime(JORM_TIME_T time) {
    const uint64_t units = (static_cast<uint64_t>(time) + kMicrosFrom1601To1970) * kFileTimeUnitsPerMicro;
    return {.dwLowDateTime = static_cast<DWORD>(units), .dwHighDateTime = static_cast<DWORD>(units >> 32)};
}

}  // namespace quorvex::os
