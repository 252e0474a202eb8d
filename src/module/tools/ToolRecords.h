#pragma once

#include <quorvex/tools.h>

#include "base/globalcontrol/TimeSpan.h"
#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertTimeSpan(OnWire<48> wire, TimeSpan& span);
// Unlike in other requests, the caller's own size word travels.
void ConvertManualRecordStream(OnWire<72> wire, ZAFO_DVR_STREAM_INFO& stream);
void ConvertManualRecord(OnWire<108> wire, ZAFO_DVR_MANUAL_RECORD_PARAM& param);
void ConvertAlarmOutputs(OnWire<4> wire, ZAFO_DVR_ALARMOUT_STATUS& status);
void ConvertAlarmOutputsV30(OnWire<16> wire, ZAFO_DVR_ALARMOUT_STATUS_V30& status);
void ConvertDeadPixelParam(OnWire<28> wire, ZAFO_DVR_DEAD_PIXEL_PARAM& param);
void ConvertShutter(OnWire<68> wire, ZAFO_VPD_SHUTTER& shutter);
void ConvertHistoricDataInfo(OnWire<24> wire, ZAFO_DVR_HISTORIC_DATA_INFO& info);

}  // namespace quorvex
