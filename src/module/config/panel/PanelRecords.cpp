#include "module/config/panel/PanelRecords.h"

#include <algorithm>

namespace quorvex {

void ConvertAlarmHostZoneBits(OnWire<96> wire, ZAFO_DVR_PANEL_ZONES& record) {
    wire.Bits(0, record.byZone, Flag::LowBit);
}

void ConvertNamedValue(OnWire<20> wire, ZAFO_DVR_PANEL_NAMED_VALUE& record) {
    wire.At(0, record.dwValue);
    wire.Raw(4, record.sText);
}

void ConvertValueList(OnWire<5124> wire, ZAFO_DVR_PANEL_VALUE_LIST& record) {
    wire.GetOnly();
    wire.ClientSize(record);
    wire.At(0, record.dwCount);
    record.dwCount = std::min(record.dwCount, uint32_t{std::extent_v<decltype(record.struEntry)>});
    for (size_t i = 0; i < record.dwCount; ++i) {
        wire.At(4 + 20 * i, record.struEntry[i], ConvertNamedValue);
    }
}

void ConvertAlarmDeviceUser(OnWire<212> wire, ZAFO_DVR_ALARM_DEVICE_USER& record) {
    wire.SizeWord(record, kCheckedOnGet);
    wire.At(4, record.byField4);
    wire.At(36, record.byField36);
    wire.Address(52, record.struAddress52, Octets::Network);
    wire.At(76, record.byField196);
    wire.At(82, record.byField202);
    wire.Bits(86, record.byField206, Flag::LowBit);
    wire.At(90, record.byField238);
}

void ConvertKeyboardUser(OnWire<200> wire, ZAFO_DVR_KEYBOARD_USER& record) {
    wire.SizeWord(record, kCheckedOnGet);
    wire.At(4, record.dwField4);
    wire.Bits(8, record.byField8, Flag::LowBit);
}

void ConvertOperateUser(OnWire<116> wire, ZAFO_DVR_OPERATE_USER& record) {
    wire.SizeWord(record);
    wire.At(4, record.byField4);
}

void ConvertAirCondition(OnWire<16> wire, ZAFO_DVR_AIR_CONDITION& record) {
    wire.SizeWord(record, kCheckedOnGet);
    wire.At(4, record.byField4);
    wire.At(5, record.byField5);
    wire.At(6, record.byField6);
}

void ConvertAlarmHostReportMode(OnWire<44> wire, ZAFO_DVR_REPORT_MODE& record) {
    wire.SizeWord(record, kVersionErrorBothWays);
    wire.At(4, record.byField4);
}

void ConvertAlarmHostAbility(OnWire<132> wire, ZAFO_DVR_PANEL_ABILITY& record) {
    wire.GetOnly();
    const auto inverted = [&](size_t offset, uint8_t& field) {
        const auto flip = [](uint8_t value) { return value ^ 1; };
        wire.Translate<uint8_t>(offset, field, flip, flip);
    };
    wire.SizeWord(record);
    wire.At(4, record.wField4);
    wire.At(6, record.wField6);
    wire.At(8, record.wField8);
    wire.At(10, record.wField10);
    wire.At(12, record.wField12);
    wire.At(14, record.wField14);
    wire.At(16, record.wField16);
    wire.At(18, record.wField18);
    wire.At(20, record.wField20);
    wire.At(22, record.wField22);
    wire.At(24, record.wField24);
    wire.At(26, record.wField26);
    wire.At(28, record.wField28);
    wire.At(30, record.wField30);
    wire.At(32, record.wField32);
    wire.At(34, record.wField34);
    wire.At(36, record.wField36);
    wire.At(38, record.wField38);
    wire.At(40, record.wField40);
    wire.At(42, record.wField42);
    wire.At(44, record.wField44);
    wire.At(46, record.byField46);
    wire.At(47, record.byField47);
    wire.At(48, record.byField48);
    inverted(49, record.byField49);
    wire.Bits(52, record.byField50, Flag::LowBit);
    for (uint8_t& flag : record.byField50) {
        flag ^= 1;
    }
    wire.Mask16(50, record.byField53);
    wire.At(53, record.byField66);
    wire.At(54, record.byField67);
    wire.At(55, record.byField68);
    wire.At(56, record.byField69);
    wire.At(57, record.byField70);
    wire.At(58, record.byField71);
    wire.At(59, record.byField72);
    wire.At(60, record.byField73);
    inverted(62, record.byField74);
    wire.At(61, record.byField75);
    wire.At(64, record.dwField76);
    wire.At(68, record.dwField80);
    wire.At(72, record.dwField84);
    wire.At(76, record.dwField88);
    wire.At(80, record.byField92);
    wire.At(81, record.byField93);
    wire.At(82, record.wField94);
    wire.At(84, record.byField96);
}

void ConvertVoltage(OnWire<4> wire, float& volts) {
    wire.Thousandths32(0, volts);
}

}  // namespace quorvex
