#include "module/query/LogSelection.h"

#include "base/error/LastError.h"
#include "base/globalcontrol/TimeSpan.h"

namespace quorvex {
namespace {

constexpr ZAFO_DVR_TIME_WORDS kEarliest{1970, 1, 1, 0, 0, 0};
constexpr ZAFO_DVR_TIME_WORDS kLatest{2150, 1, 1, 0, 0, 0};
constexpr uint32_t kAnyType = 0xFFFF;

bool IgnoresTimes(int32_t mode) {
    return mode == ZAFO_LOG_SELECT_ALL || mode == ZAFO_LOG_SELECT_BY_TYPE;
}

bool IgnoresTypes(int32_t mode) {
    return mode == ZAFO_LOG_SELECT_ALL || mode == ZAFO_LOG_SELECT_BY_TIME;
}

}  // namespace

std::optional<LogCondition> SelectLogEntries(int32_t mode, uint32_t majorType, uint32_t minorType,
                                             const ZAFO_DVR_TIME_WORDS* start,
                                             const ZAFO_DVR_TIME_WORDS* stop) {
    if (mode < ZAFO_LOG_SELECT_ALL || mode > ZAFO_LOG_SELECT_BY_TYPE_AND_TIME)
        return LogCondition{majorType, minorType, {}, {}, {}};
    const auto span = IgnoresTimes(mode) ? TimeSpan{kEarliest, kLatest} : ReadTimeSpan(start, stop);
    if (!span) return Failure();
    const auto select = [&](uint32_t type) { return IgnoresTypes(mode) || type == 0 ? kAnyType : type; };
    return LogCondition{select(majorType), select(minorType), span->start, span->stop, {}};
}

bool CheckAlarmHostLogCond(int32_t mode, ZAFO_DVR_ALARMHOST_LOG_COND& cond) {
    if (IgnoresTimes(mode)) {
        cond.struStartTime = kEarliest;
        cond.struStopTime = kLatest;
    }
    if (IgnoresTypes(mode)) cond.wMajorType = cond.wMinorType = 0;
    return CheckTimesOf(cond);
}

}  // namespace quorvex
