// The maps leave the pointers to pictures alone.
#pragma once

#include <quorvex/analysis_alarms.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertMarkedRect(OnWire<12> wire, ZAFO_VCA_MARKED_RECT& part);
void ConvertBehaviorAlarm1102(OnWire<176> wire, ZAFO_DVR_ALARM_1102_INFO& alarm);
void ConvertBehaviorAlarm1103(OnWire<184> wire, ZAFO_DVR_ALARM_1103_INFO& alarm);
void ConvertAlarmMsg1107(OnWire<564> wire, ZAFO_DVR_ALARM_1107_INFO& alarm);
void ConvertBehaviorAlarm1110(OnWire<176> wire, ZAFO_DVR_ALARM_1110_INFO& alarm);
void ConvertBehaviorAlarm1115(OnWire<376> wire, ZAFO_DVR_ALARM_1115_INFO& alarm);
void ConvertBehaviorAlarm1111(OnWire<908> wire, ZAFO_DVR_ALARM_1111_INFO& alarm);
void ConvertBehaviorAlarm1114(OnWire<1484> wire, ZAFO_DVR_ALARM_1114_INFO& alarm);
void ConvertBehaviorAlarm1113(OnWire<1228> wire, ZAFO_DVR_ALARM_1113_INFO& alarm);

}  // namespace quorvex
