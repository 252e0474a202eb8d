// What a select mode (ZAFO_LOG_SELECT_) makes of a log search's types and times.
#pragma once

#include <optional>

#include "module/query/LogRecords.h"

namespace quorvex {

// Only the modes that use the times read and check them.
std::optional<LogCondition> SelectLogEntries(int32_t mode, uint32_t majorType, uint32_t minorType,
                                             const ZAFO_DVR_TIME_WORDS* start,
                                             const ZAFO_DVR_TIME_WORDS* stop);

// Overwrites what the mode leaves out, then checks the times.
bool CheckAlarmHostLogCond(int32_t mode, ZAFO_DVR_ALARMHOST_LOG_COND& cond);

}  // namespace quorvex
