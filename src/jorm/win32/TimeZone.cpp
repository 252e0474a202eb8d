#include <ctime>

#include "jorm/Platform.h"
#include "jorm/Time.h"
#include "jorm/win32/FileTime.h"

namespace quorvex::os {

TimeZone LocalZoneAt(int64_t seconds) {
    constexpr int32_t kSecondsPerMinute = 60;
    const FILETIME utcTime = ToFileTime(JORM_TimeFromSec(seconds));
    TIME_ZONE_INFORMATION zone;
    SYSTEMTIME utc;
    SYSTEMTIME local;
    FILETIME localTime;
    if (GetTimeZoneInformation(&zone) == TIME_ZONE_ID_INVALID || !FileTimeToSystemTime(&utcTime, &utc) ||
        !SystemTimeToTzSpecificLocalTime(&zone, &utc, &local) || !SystemTimeToFileTime(&local, &localTime)) {
        return {};
    }
    const auto offset = static_cast<int32_t>(JORM_TimeToSec(FromFileTime(localTime)) - seconds);
    // A bias counts minutes west.
    return {.utcOffset = offset, .isDst = offset != -kSecondsPerMinute * (zone.Bias + zone.StandardBias)};
}

// time_t has 32 bits on 32-bit Windows, as the thread library's time records need.
int64_t MakeLocalSeconds(std::tm& fields) {
    return _mktime64(&fields);
}

}  // namespace quorvex::os
