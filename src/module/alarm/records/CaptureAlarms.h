// The maps leave the pointers to pictures alone.
#pragma once

#include <quorvex/capture_alarms.h>

#include "base/wire/WireMap.h"

namespace quorvex {

constexpr size_t kSnapRecordSize = 220;

void ConvertAlarmMsg1106(OnWire<152> wire, ZAFO_DVR_ALARM_1106_INFO& alarm);
void ConvertFaceSnapResult(OnWire<140> wire, ZAFO_DVR_FACE_SNAP_RESULT& alarm);
void ConvertFaceSnapMatchResult(OnWire<332> wire, ZAFO_DVR_FACE_SNAP_MATCH_RESULT& alarm);
void ConvertSnapRecord2800(OnWire<220> wire, ZAFO_DVR_SNAP_RESULT& alarm);
void ConvertSnapResult3050(OnWire<756> wire, ZAFO_DVR_ALARM_3050_INFO& alarm);
void ConvertAlarmMsg3051(OnWire<368> wire, ZAFO_DVR_ALARM_3051_INFO& alarm);

enum class SnapLengths { MustFit, MustAddUp };

// Takes the record with its pictures, and leaves the result pointing into `message`. Lengths that break the
// rule are bad data.
bool ConvertSnapResult2800(Bytes message, ZAFO_DVR_SNAP_RESULT& result, SnapLengths rule);
// The target keeps its pointers, and its byField59.
void CopySnapResult2800(ZAFO_DVR_SNAP_RESULT& target, const ZAFO_DVR_SNAP_RESULT& source);

}  // namespace quorvex
