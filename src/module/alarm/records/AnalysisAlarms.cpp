#include "module/alarm/records/AnalysisAlarms.h"

#include <bit>

#include "base/sdklog/SdkLog.h"
#include "module/config/vca/AlarmRecords.h"
#include "module/config/vca/RuleRecords.h"

namespace quorvex {
namespace {

// Single-precision numbers, each in a big-endian word.
void MapFloats(WireMap& wire, size_t offset, std::span<float> values) {
    for (float& value : values) {
        wire.Translate<uint32_t>(
            offset, value, [](uint32_t word) { return std::bit_cast<float>(word); },
            [](float number) { return std::bit_cast<uint32_t>(number); });
        offset += sizeof value;
    }
}

void ConvertAlarmRule(OnWire<100> wire, ZAFO_VCA_ALARM_RULE& part) {
    wire.Raw(0, part.dwField0);
    wire.At(4, part.sField4);
    wire.At(36, part.dwEventType);
    ConvertVcaEventUnion(wire.Part<60>(40), part.uEvent, part.dwEventType);
}

void ConvertAlarmTarget(OnWire<48> wire, ZAFO_VCA_ALARM_TARGET& part) {
    wire.Raw(0, part.dwField0);
    wire.At(4, part.sField4);
    wire.At(36, part.dwField36);
    wire.At(40, part.struLine);
}

void ConvertMarkedLine(OnWire<12> wire, ZAFO_VCA_MARKED_LINE& part) {
    wire.At(0, part.struLine);
    wire.At(8, part.dwField16);
}

void ConvertEntry1107(OnWire<60> wire, ZAFO_DVR_ALARM_1107_ENTRY& part) {
    wire.Raw(0, part.dwField0);
    wire.At(4, part.sField4);
    wire.At(36, part.dwKind);
    if (part.dwKind == 0x10000000) wire.At(52, part.dwField52);
    if (part.dwKind == 0x100) wire.Thousandths32(56, part.fField56);
}

void ConvertEntry1111(OnWire<104> wire, ZAFO_DVR_ALARM_1111_ENTRY& part) {
    wire.Text(0, part.sField0);
    wire.At(32, part.byField32);
    wire.At(33, part.byField33);
    wire.At(34, part.byField34);
    MapFloats(wire, 36, part.fField36);
    wire.Thousandths32(52, part.fField52);
    wire.At(56, part.struField56, ConvertMarkedLine);
    wire.At(68, part.struField76);
}

void ConvertEntry1114(OnWire<160> wire, ZAFO_DVR_ALARM_1114_ENTRY& part) {
    wire.Text(0, part.sField0);
    wire.At(32, part.byField32);
    wire.At(33, part.byField33);
    wire.At(34, part.byField34);
    MapFloats(wire, 36, part.fField36);
    wire.Thousandths32(60, part.fField60);
    wire.Thousandths32(64, part.fField64);
    wire.At(68, part.dwField68);
    wire.At(72, part.dwField72);
    wire.At(76, part.dwField76);
    wire.At(80, part.struField80, ConvertMarkedLine);
    wire.At(92, part.struField100);
}

// The behaviour alarms open with two words and the device that saw it.
template <typename Alarm>
void MapBehaviorHead(WireMap& wire, Alarm& alarm) {
    wire.SizeWord(alarm);
    wire.At(4, alarm.dwField4);
    wire.At(8, alarm.dwField8);
    wire.At(12, alarm.struDevice, ConvertDevChanAddr);
}

}  // namespace

void ConvertMarkedRect(OnWire<12> wire, ZAFO_VCA_MARKED_RECT& part) {
    wire.At(0, part.dwField0);
    wire.At(4, part.struRect);
}

void ConvertBehaviorAlarm1102(OnWire<176> wire, ZAFO_DVR_ALARM_1102_INFO& alarm) {
    wire.SizeWord(alarm);
    wire.At(4, alarm.dwField4);
    wire.At(8, alarm.dwField8);
    wire.At(12, alarm.struRule, ConvertAlarmRule);
    wire.At(112, alarm.struField144, ConvertMarkedRect);
    wire.At(128, alarm.struDevice, ConvertDevChanAddr);
    wire.At(156, alarm.dwPictureLength);
    wire.At(160, alarm.dwField320);
}

void ConvertBehaviorAlarm1103(OnWire<184> wire, ZAFO_DVR_ALARM_1103_INFO& alarm) {
    wire.SizeWord(alarm);
    wire.At(4, alarm.byMode);
    wire.At(5, alarm.byField5);
    wire.At(8, alarm.struDevice, ConvertDevChanAddr);
    wire.At(136, alarm.dwField296);
    wire.At(140, alarm.dwField300);
    if (alarm.byMode == 0) wire.At(36, alarm.uSpan.dwNumber);
    if (alarm.byMode == 1) {
        wire.Seconds(36, alarm.uSpan.struTime[0], WireMap::Zone::Local);
        wire.Seconds(40, alarm.uSpan.struTime[1], WireMap::Zone::Local);
    }
}

void ConvertAlarmMsg1107(OnWire<564> wire, ZAFO_DVR_ALARM_1107_INFO& alarm) {
    if (!wire.SizeWord(alarm)) return LogDebug("ZAFO_DVR_VERSIONNOMATCH");
    wire.At(4, alarm.dwField4);
    wire.At(8, alarm.dwField8);
    wire.At(12, alarm.struDevice, ConvertDevChanAddr);
    wire.At(40, alarm.byField160);
    wire.At(44, alarm.struEntry, ConvertEntry1107);
}

void ConvertBehaviorAlarm1110(OnWire<176> wire, ZAFO_DVR_ALARM_1110_INFO& alarm) {
    MapBehaviorHead(wire, alarm);
    wire.At(40, alarm.struTarget, ConvertAlarmTarget);
    wire.At(128, alarm.dwPictureLength);
}

void ConvertBehaviorAlarm1115(OnWire<376> wire, ZAFO_DVR_ALARM_1115_INFO& alarm) {
    MapBehaviorHead(wire, alarm);
    wire.At(40, alarm.struTarget, ConvertAlarmTarget);
    wire.At(128, alarm.struObject, ConvertBehaviorObjectInfo);
    wire.At(240, alarm.dwPictureLength);
}

void ConvertBehaviorAlarm1111(OnWire<908> wire, ZAFO_DVR_ALARM_1111_INFO& alarm) {
    MapBehaviorHead(wire, alarm);
    wire.At(40, alarm.dwCount);
    wire.At(44, alarm.struEntry, ConvertEntry1111);
}

void ConvertBehaviorAlarm1114(OnWire<1484> wire, ZAFO_DVR_ALARM_1114_INFO& alarm) {
    MapBehaviorHead(wire, alarm);
    wire.At(40, alarm.dwCount);
    wire.At(44, alarm.struEntry, ConvertEntry1114);
}

void ConvertBehaviorAlarm1113(OnWire<1228> wire, ZAFO_DVR_ALARM_1113_INFO& alarm) {
    wire.SizeWord(alarm);
    wire.At(4, alarm.dwField4);
    wire.At(8, alarm.dwField8);
    wire.At(12, alarm.dwField12);
    wire.At(16, alarm.dwField16);
    wire.At(20, alarm.sField20);
    wire.At(68, alarm.sField68);
    wire.At(116, alarm.struDevice, ConvertDevChanAddr);
    wire.At(144, alarm.struObject, ConvertBehaviorObjectInfo);
    wire.At(256, alarm.struTime376);
    wire.At(264, alarm.struTime384);
    wire.At(272, alarm.struTarget, ConvertAlarmTarget);
    wire.At(360, alarm.struExt1, ConvertBehaviorResultExt1);
    wire.At(440, alarm.struExt2, ConvertBehaviorResultExt2);
    wire.At(488, alarm.dwField624);
    wire.At(492, alarm.struPicture, ConvertAlarmPicture);
}

}  // namespace quorvex
