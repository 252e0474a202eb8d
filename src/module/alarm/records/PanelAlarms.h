#pragma once

#include <quorvex/panel_alarms.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertSensorAlarm(OnWire<80> wire, ZAFO_DVR_SENSOR_ALARM& alarm);
void ConvertAlarmMsg1122(OnWire<80> wire, ZAFO_DVR_ALARM_1122_INFO& alarm);
void ConvertAlarmMsg1123(OnWire<104> wire, ZAFO_DVR_ALARM_1123_INFO& alarm);
void ConvertAlarmMsg1125(OnWire<76> wire, ZAFO_DVR_ALARM_1125_INFO& alarm);
void ConvertAlarmMsg1126(OnWire<76> wire, ZAFO_DVR_ALARM_1126_INFO& alarm);
void ConvertAlarmMsg1127(OnWire<172> wire, ZAFO_DVR_ALARM_1127_INFO& alarm);
void ConvertAlarmMsg1128(OnWire<96> wire, ZAFO_DVR_ALARM_1128_INFO& alarm);
void ConvertAlarmMsg1129(OnWire<80> wire, ZAFO_DVR_ALARM_1129_INFO& alarm);

}  // namespace quorvex
