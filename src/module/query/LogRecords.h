// The conditions and results of the log kind of search.
#pragma once

#include <quorvex/log_search.h>

#include "base/wire/WireMap.h"

namespace quorvex {

struct LogCondition {
    uint32_t majorType;
    uint32_t minorType;
    ZAFO_DVR_TIME_WORDS start;
    ZAFO_DVR_TIME_WORDS stop;
    ZAFO_DVR_PLATFORM_LOG_INFO platform;
};

void ConvertLogCond(OnWire<56> wire, LogCondition& cond);
void ConvertSmartLogCond(OnWire<56> wire, LogCondition& cond);
void ConvertMatrixLogCond(OnWire<112> wire, LogCondition& cond);
void ConvertAlarmHostLogCond(OnWire<60> wire, ZAFO_DVR_ALARMHOST_LOG_COND& cond);

void ConvertLogResult(OnWire<68> wire, ZAFO_DVR_LOG_RET& entry);
void ConvertLogResultToV30(OnWire<68> wire, ZAFO_DVR_LOG_RET_V30& entry);
void ConvertLogResultV30(OnWire<4492> wire, ZAFO_DVR_LOG_RET_V30& entry);
void ConvertPeopleCount(OnWire<4492> wire, ZAFO_DVR_PDC_RET& count);
void ConvertSmartLogResult(OnWire<11932> wire, ZAFO_DVR_LOG_RET_V30& entry);
void ConvertMatrixLogResult(OnWire<4492> wire, ZAFO_DVR_LOG_RET_V30& entry);
void ConvertAlarmHostLogResult(OnWire<4500> wire, ZAFO_DVR_ALARMHOST_LOG_RET& entry);
void ConvertFaceMatchResult(OnWire<328> wire, ZAFO_DVR_FACE_MATCH_RET& match);

}  // namespace quorvex
