#include "module/alarm/records/PanelAlarms.h"

namespace quorvex {
namespace {

void ConvertDetail1128(OnWire<72> wire, ZAFO_DVR_ALARM_1128_DETAIL& part) {
    wire.At(0, part.byField0);
    wire.At(1, part.byField1);
    wire.At(2, part.byField2);
    wire.At(4, part.dwField4);
}

void ConvertDetail1129(OnWire<40> wire, ZAFO_DVR_ALARM_1129_DETAIL& part) {
    wire.At(0, part.byField0);
    wire.At(1, part.byField1);
    wire.At(4, part.dwField4);
}

}  // namespace

void ConvertSensorAlarm(OnWire<80> wire, ZAFO_DVR_SENSOR_ALARM& alarm) {
    wire.SizeWord(alarm);
    wire.At(4, alarm.dwField4);
    wire.At(8, alarm.sField8);
    wire.At(40, alarm.byField40);
    wire.At(41, alarm.byField41);
    wire.At(42, alarm.byField42);
    wire.At(43, alarm.byField43);
    wire.SignedThousandths32(44, alarm.fValue);
}

void ConvertAlarmMsg1122(OnWire<80> wire, ZAFO_DVR_ALARM_1122_INFO& alarm) {
    wire.SizeWord(alarm);
    wire.At(4, alarm.sField4);
    wire.At(36, alarm.wField36);
    wire.At(38, alarm.byField38);
}

void ConvertAlarmMsg1123(OnWire<104> wire, ZAFO_DVR_ALARM_1123_INFO& alarm) {
    wire.SizeWord(alarm);
    wire.At(4, alarm.dwField4);
}

void ConvertAlarmMsg1125(OnWire<76> wire, ZAFO_DVR_ALARM_1125_INFO& alarm) {
    wire.SizeWord(alarm);
    wire.At(4, alarm.byField4);
}

void ConvertAlarmMsg1126(OnWire<76> wire, ZAFO_DVR_ALARM_1126_INFO& alarm) {
    wire.SizeWord(alarm);
    wire.At(4, alarm.sField4);
    wire.At(36, alarm.byField36);
    wire.At(38, alarm.wField38);
    wire.Raw(40, alarm.dwField40);
}

void ConvertAlarmMsg1127(OnWire<172> wire, ZAFO_DVR_ALARM_1127_INFO& alarm) {
    wire.SizeWord(alarm);
    wire.Raw(8, alarm.dwField4);
    wire.At(12, alarm.byField8);
    wire.At(44, alarm.wField40);
    wire.At(46, alarm.byField42);
    wire.At(52, alarm.wField48);
    wire.At(54, alarm.byField50);
    wire.Raw(60, alarm.dwField56);
    wire.Raw(64, alarm.wField60);
    wire.At(66, alarm.byField62);
    wire.At(67, alarm.byField63);
    wire.At(68, alarm.byField64);
    wire.At(100, alarm.wField96);
    wire.At(102, alarm.byField98);
    wire.At(103, alarm.byField99);
    wire.At(104, alarm.wField100);
    wire.At(106, alarm.byField102);
    wire.At(107, alarm.byField103);
    wire.At(108, alarm.wField104);
}

void ConvertAlarmMsg1128(OnWire<96> wire, ZAFO_DVR_ALARM_1128_INFO& alarm) {
    wire.SizeWord(alarm);
    wire.At(4, alarm.byKind);
    if (alarm.byKind >= 1 && alarm.byKind <= 4) wire.At(8, alarm.struDetail, ConvertDetail1128);
}

void ConvertAlarmMsg1129(OnWire<80> wire, ZAFO_DVR_ALARM_1129_INFO& alarm) {
    wire.GetOnly();
    wire.LengthHead(alarm);
    wire.At(4, alarm.byKind);
    wire.At(8, alarm.struDetail, ConvertDetail1129);
    uint8_t version = 0;
    wire.At(2, version);
    if (version != 0 || alarm.byKind != 1) wire.Refuse();
}

}  // namespace quorvex
