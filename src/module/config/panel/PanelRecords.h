// The records of the exports that alarm panels have to themselves.
#pragma once

#include <quorvex/panel.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertAlarmHostZoneBits(OnWire<96> wire, ZAFO_DVR_PANEL_ZONES& record);
void ConvertNamedValue(OnWire<20> wire, ZAFO_DVR_PANEL_NAMED_VALUE& record);
void ConvertValueList(OnWire<5124> wire, ZAFO_DVR_PANEL_VALUE_LIST& record);
void ConvertAlarmDeviceUser(OnWire<212> wire, ZAFO_DVR_ALARM_DEVICE_USER& record);
void ConvertKeyboardUser(OnWire<200> wire, ZAFO_DVR_KEYBOARD_USER& record);
void ConvertOperateUser(OnWire<116> wire, ZAFO_DVR_OPERATE_USER& record);
void ConvertAirCondition(OnWire<16> wire, ZAFO_DVR_AIR_CONDITION& record);
void ConvertAlarmHostReportMode(OnWire<44> wire, ZAFO_DVR_REPORT_MODE& record);
void ConvertAlarmHostAbility(OnWire<132> wire, ZAFO_DVR_PANEL_ABILITY& record);
void ConvertVoltage(OnWire<4> wire, float& volts);

}  // namespace quorvex
