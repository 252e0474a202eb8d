// The maps cover the fixed part of a record: texts, lists and data that follow it are left to the reader.
#pragma once

#include <quorvex/device_alarms.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertAlarmInfo(OnWire<24> wire, ZAFO_DVR_ALARM_INFO& alarm);
// As the oldest devices send it to a listening server.
void ConvertHostOrderAlarmInfo(OnWire<24> wire, ZAFO_DVR_ALARM_INFO& alarm);
void ConvertAlarmInfoV30(OnWire<89> wire, ZAFO_DVR_ALARM_INFO_V30& alarm);
void ConvertAlarmMsg1200(OnWire<32> wire, ZAFO_DVR_TEXT_ALARM_INFO& alarm);
void ConvertAlarmMsg1201(OnWire<108> wire, ZAFO_DVR_TEXT_ALARM_INFO_V30& alarm);
void ConvertGpsAlarm(OnWire<48> wire, ZAFO_DVR_GPS_ALARM& alarm);
void ConvertAlarmMsg1104(OnWire<128> wire, ZAFO_DVR_ALARM_1104_INFO& alarm);
void ConvertAlarmMsg1105(OnWire<68> wire, ZAFO_DVR_ALARM_1105_INFO& alarm);
void ConvertIPAlarmInfo(OnWire<8580> wire, ZAFO_DVR_IP_ALARM_INFO& alarm);
void ConvertIPAlarmInfoV31(OnWire<10628> wire, ZAFO_DVR_IP_ALARM_INFO_V31& alarm);
void ConvertDefendDevAlarm(OnWire<32> wire, ZAFO_DVR_DEFEND_DEV_ALARM& alarm);
void ConvertAlarmMsg4005(OnWire<284> wire, ZAFO_DVR_ALARM_4005_INFO& alarm);
void ConvertAlarmMsg4520(OnWire<112> wire, ZAFO_DVR_ALARM_4520_INFO& alarm);
void ConvertAlarmMsg5000(OnWire<28> wire, ZAFO_DVR_ALARM_5000_INFO& alarm);
void ConvertAlarmMsg5001(OnWire<104> wire, ZAFO_DVR_ALARM_5001_INFO& alarm);
void ConvertAlarmMsg1150(OnWire<100> wire, ZAFO_DVR_ALARM_1150_INFO& alarm);
void ConvertAlarmMsg1151(OnWire<96> wire, ZAFO_DVR_ALARM_1151_INFO& alarm);
void VQDDiagnoseAlarmConvert(OnWire<64> wire, ZAFO_DVR_VQD_DIAGNOSE_INFO& alarm);
void ConvertAuxAlarmResult(OnWire<340> wire, ZAFO_DVR_AUX_ALARM_RESULT& alarm);
void ConvertAlarmMsg2810(OnWire<52> wire, ZAFO_DVR_ALARM_2810_INFO& alarm);
void ConvertAlarmMsg2900(OnWire<76> wire, ZAFO_DVR_ALARM_2900_INFO& alarm);

}  // namespace quorvex
