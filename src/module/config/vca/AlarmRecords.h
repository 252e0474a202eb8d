// The analysis and traffic alarms, and the blocks that other alarms share with them.
#pragma once

#include <quorvex/vca_alarms.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertAlarmPicture(OnWire<76> wire, ZAFO_DVR_ALARM_PICTURE& picture);
void ConvertDevChanAddr(OnWire<28> wire, ZAFO_VCA_DEV_ADDR& address);
void ConvertBehaviorObjectInfo(OnWire<48> wire, ZAFO_VCA_BEHAVIOR_OBJECT& object);
void ConvertBehaviorResultExt1(OnWire<80> wire, ZAFO_VCA_BEHAVIOR_RESULT_EXT1& result);
void ConvertBehaviorResultExt2(OnWire<32> wire, ZAFO_VCA_BEHAVIOR_RESULT_EXT2& result);
void ConvertListenAlarmMsg4500(OnWire<3712> wire, ZAFO_DVR_ALARM_4500_INFO& alarm);
void ConvertListenAlarmMsg5100(OnWire<468> wire, ZAFO_DVR_ALARM_5100_INFO& alarm);
void ConvertListenAlarmMsg3057(OnWire<380> wire, ZAFO_DVR_ALARM_3057_INFO& alarm);

// These take the record with all that follows it, and leave the alarm pointing into `frame`. A frame shorter
// than the record is a version mismatch, and one shorter than its pictures is bad data.
bool ConvertListenAlarmMsg3052(Bytes frame, ZAFO_DVR_ALARM_3052_INFO& alarm);
bool ConvertITSGateFaceInfo(Bytes frame, ZAFO_DVR_ITS_GATE_FACE_INFO& alarm);
bool ConvertListenAlarmMsg3056(Bytes frame, ZAFO_DVR_ALARM_3056_INFO& alarm);

}  // namespace quorvex
