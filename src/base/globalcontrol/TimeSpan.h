// A start and a stop that a caller passed. One that is missing, invalid or out of order is a parameter error.
#pragma once

#include <cstring>
#include <optional>

#include "base/error/LastError.h"
#include "base/globalcontrol/DeviceTime.h"

namespace quorvex {

struct TimeSpan {
    ZAFO_DVR_TIME_WORDS start;
    ZAFO_DVR_TIME_WORDS stop;
};

inline std::optional<TimeSpan> ReadTimeSpan(const ZAFO_DVR_TIME_WORDS* start,
                                            const ZAFO_DVR_TIME_WORDS* stop) {
    if (!start || !stop) return Fail(ZAFO_ERR_PARAMETER);
    TimeSpan span;
    std::memcpy(&span.start, start, sizeof span.start);
    std::memcpy(&span.stop, stop, sizeof span.stop);
    if (!CheckTimePair(span.start, span.stop)) return Fail(ZAFO_ERR_PARAMETER);
    return span;
}

template <typename Record>
bool CheckTimesOf(const Record& record) {
    return ReadTimeSpan(&record.struStartTime, &record.struStopTime).has_value();
}

}  // namespace quorvex
