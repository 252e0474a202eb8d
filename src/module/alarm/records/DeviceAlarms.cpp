#include "module/alarm/records/DeviceAlarms.h"

#include <algorithm>
#include <bit>

#include "base/sdklog/SdkLog.h"
#include "module/config/ipdevice/IpDeviceRecords.h"
#include "module/config/recorder/WirelessItems.h"
#include "module/config/vca/AlarmRecords.h"

namespace quorvex {
namespace {

// Its second word is a number, where that of every other alarm type is a mask.
constexpr uint32_t kNumberedAlarmType = 9;

using AlarmWords = uint32_t[6];

void SpreadBits(uint32_t bits, std::span<uint32_t> flags) {
    for (size_t i = 0; i < flags.size(); ++i) {
        flags[i] = bits >> i & 1;
    }
}

void FillAlarmInfo(const AlarmWords& words, ZAFO_DVR_ALARM_INFO& alarm) {
    alarm.dwAlarmType = words[0];
    const bool isMask = alarm.dwAlarmType != kNumberedAlarmType && words[1] != 0;
    alarm.dwInput = isMask ? static_cast<uint32_t>(std::countr_zero(words[1])) : words[1];
    SpreadBits(words[2], alarm.dwFlag8);
    SpreadBits(words[3], alarm.dwFlag24);
    SpreadBits(words[4], alarm.dwFlag88);
    SpreadBits(words[5], alarm.dwFlag152);
}

// Two records begin with these members; the second puts its text where the first has padding.
template <typename Alarm>
void MapAlarmInfoV30(OnWire<89> wire, Alarm& alarm) {
    wire.GetOnly();
    wire.At(0, alarm.dwAlarmType);
    uint8_t inputs[160] = {};
    wire.Bits(4, inputs);
    const uint8_t* first = std::find(std::begin(inputs), std::end(inputs), 1);
    if (first != std::end(inputs)) alarm.dwInput = static_cast<uint32_t>(first - inputs);
    wire.Bits(36, alarm.byFlag8);
    wire.Bits(52, alarm.byFlag104);
    wire.Bits(68, alarm.byFlag168);
    wire.Bits(84, alarm.byFlag232);
}

void ConvertAuxResultType1(OnWire<104> wire, ZAFO_DVR_WIRELESS_ITEM_TYPE2& item) {
    ConvertWirelessItemType2(wire, item);
    item.byField33 = 0;
}

void ConvertIPAlarmEntry(OnWire<20> wire, ZAFO_DVR_IP_ALARM_ENTRY& part) {
    wire.At(0, part.byField0);
    wire.At(1, part.byField1);
}

}  // namespace

void ConvertAlarmInfo(OnWire<24> wire, ZAFO_DVR_ALARM_INFO& alarm) {
    wire.GetOnly();
    AlarmWords words = {};
    wire.At(0, words);
    FillAlarmInfo(words, alarm);
}

void ConvertHostOrderAlarmInfo(OnWire<24> wire, ZAFO_DVR_ALARM_INFO& alarm) {
    wire.GetOnly();
    AlarmWords words = {};
    wire.Raw(0, words);
    words[4] >>= 1;  // These devices count its bits from 1.
    FillAlarmInfo(words, alarm);
}

void ConvertAlarmInfoV30(OnWire<89> wire, ZAFO_DVR_ALARM_INFO_V30& alarm) {
    MapAlarmInfoV30(wire, alarm);
}

void ConvertAlarmMsg1200(OnWire<32> wire, ZAFO_DVR_TEXT_ALARM_INFO& alarm) {
    wire.At(4, alarm.struAlarm, ConvertAlarmInfo);
}

void ConvertAlarmMsg1201(OnWire<108> wire, ZAFO_DVR_TEXT_ALARM_INFO_V30& alarm) {
    MapAlarmInfoV30(wire.Part<89>(4), alarm);
}

void ConvertGpsAlarm(OnWire<48> wire, ZAFO_DVR_GPS_ALARM& alarm) {
    wire.At(4, alarm.wField32);
    wire.At(6, alarm.byField34);
    wire.At(7, alarm.byField35);
    wire.At(8, alarm.byField36);
    wire.At(9, alarm.byField37);
    wire.At(10, alarm.byField38);
    wire.At(11, alarm.byField39);
    wire.At(12, alarm.dwField40);
    wire.At(16, alarm.dwField44);
    wire.At(20, alarm.dwField48);
    wire.At(24, alarm.dwField52);
    wire.At(28, alarm.wField56);
    wire.At(30, alarm.wField58);
    wire.At(32, alarm.dwField60);
    wire.At(36, alarm.dwField64);
    wire.At(40, alarm.wField68);
    wire.At(42, alarm.byField70);
    wire.At(44, alarm.byField72);
}

void ConvertAlarmMsg1104(OnWire<128> wire, ZAFO_DVR_ALARM_1104_INFO& alarm) {
    wire.ClientSize(alarm);
    wire.At(4, alarm.byField4);
    wire.At(6, alarm.byField6);
    wire.At(8, alarm.byField8);
    wire.At(16, alarm.dwField16);
    wire.At(20, alarm.byField20);
    wire.At(21, alarm.byField21);
    wire.At(23, alarm.byField23);
    wire.Mask32(24, alarm.byFlag24);
    wire.At(28, alarm.byField56);
    wire.At(60, alarm.byField88);
    wire.ZeroMeans(5, alarm.byField5, 255);
}

void ConvertAlarmMsg1105(OnWire<68> wire, ZAFO_DVR_ALARM_1105_INFO& alarm) {
    wire.At(0, alarm.dwField0);
    wire.Bits(4, alarm.byFlag);
}

void ConvertIPAlarmInfo(OnWire<8580> wire, ZAFO_DVR_IP_ALARM_INFO& alarm) {
    wire.At(0, alarm.struDevices, ConvertIpDevice);
    wire.Bits(3584, alarm.byDeviceFlags);
    wire.At(3588, alarm.struChannels, ConvertIPChanInfoEntry);
    wire.Raw(4740, alarm.struField8608);
    wire.Raw(7300, alarm.struField11168);
}

void ConvertIPAlarmInfoV31(OnWire<10628> wire, ZAFO_DVR_IP_ALARM_INFO_V31& alarm) {
    wire.At(0, alarm.struDevices, ConvertIPDevInfoEntry);
    wire.Bits(5632, alarm.byDeviceFlags);
    wire.At(5636, alarm.struChannels, ConvertIPChanInfoEntry);
    wire.At(6788, alarm.struField10656, ConvertIPAlarmEntry);
    wire.At(9348, alarm.struField13216, ConvertIPAlarmEntry);
}

void ConvertDefendDevAlarm(OnWire<32> wire, ZAFO_DVR_DEFEND_DEV_ALARM& alarm) {
    wire.GetOnly();
    wire.At(0, alarm.dwField0);
    wire.At(4, alarm.dwField4);
    uint32_t listLength = 0;
    wire.At(28, listLength);
    alarm.dwCount = listLength / uint32_t{sizeof *alarm.pList};
}

void ConvertAlarmMsg4005(OnWire<284> wire, ZAFO_DVR_ALARM_4005_INFO& alarm) {
    wire.Text(0, alarm.sField0, sizeof alarm.sField0 - 1);
    wire.Text(32, alarm.sField32, sizeof alarm.sField32 - 1);
    wire.Text(64, alarm.sField64, sizeof alarm.sField64 - 1);
    wire.At(96, alarm.struTime);
    wire.At(120, alarm.byField120);
    wire.At(121, alarm.byField121);
    wire.Text(124, alarm.sField124, sizeof alarm.sField124 - 1);
    wire.Text(156, alarm.sField156, sizeof alarm.sField156 - 1);
    wire.Text(188, alarm.sField188, sizeof alarm.sField188 - 1);
    wire.Text(220, alarm.sField220, sizeof alarm.sField220 - 1);
    wire.Text(252, alarm.sField252, sizeof alarm.sField252 - 1);
}

void ConvertAlarmMsg4520(OnWire<112> wire, ZAFO_DVR_ALARM_4520_INFO& alarm) {
    wire.GetOnly();
    wire.LengthHead(alarm);
    wire.At(4, alarm.dwField4);
    wire.At(8, alarm.byField8);
    wire.At(12, alarm.dwField12);
    wire.At(24, alarm.dwField24);
}

void ConvertAlarmMsg5000(OnWire<28> wire, ZAFO_DVR_ALARM_5000_INFO& alarm) {
    wire.ClientSize(alarm);
    wire.At(4, alarm.byField4);
    wire.At(5, alarm.byField5);
    wire.At(6, alarm.byField6);
    wire.At(7, alarm.byField7);
    wire.At(8, alarm.wField8);
    wire.At(10, alarm.wField10);
    wire.At(12, alarm.byField12);
}

void ConvertAlarmMsg5001(OnWire<104> wire, ZAFO_DVR_ALARM_5001_INFO& alarm) {
    wire.SizeWord(alarm);
    wire.At(4, alarm.byField4);
    wire.At(8, alarm.dwField8);
    wire.At(12, alarm.byField12);
}

void ConvertAlarmMsg1150(OnWire<100> wire, ZAFO_DVR_ALARM_1150_INFO& alarm) {
    wire.SizeWord(alarm);
    wire.At(4, alarm.byField4);
    wire.At(6, alarm.wField6);
    wire.At(8, alarm.struDevice, ConvertDevChanAddr);
}

void ConvertAlarmMsg1151(OnWire<96> wire, ZAFO_DVR_ALARM_1151_INFO& alarm) {
    wire.SizeWord(alarm);
    wire.At(4, alarm.struDevice, ConvertDevChanAddr);
}

void VQDDiagnoseAlarmConvert(OnWire<64> wire, ZAFO_DVR_VQD_DIAGNOSE_INFO& alarm) {
    wire.GetOnly();
    uint8_t version = 0;
    wire.At(2, version);
    if (version != 0) {
        LogDebug("[VQDDiagnoseAlarmConvert] version error");
        return wire.Refuse();
    }
    wire.LengthHead(alarm);
    wire.At(4, alarm.dwField4);
    wire.At(36, alarm.dwField36);
}

void ConvertAuxAlarmResult(OnWire<340> wire, ZAFO_DVR_AUX_ALARM_RESULT& alarm) {
    wire.SizeWord(alarm);
    wire.At(4, alarm.dwField4);
    wire.At(8, alarm.byType);
    if (wire.IsGet()) wire.At(276, alarm.byField276);
    switch (alarm.byType) {
    case 1: return wire.At(12, alarm.uBody.struType1, ConvertAuxResultType1);
    case 2: return wire.At(12, alarm.uBody.struType2, ConvertWirelessItemType2);
    case 3: return wire.At(12, alarm.uBody.struType3, ConvertWirelessItemType3);
    default: return wire.Refuse(ZAFO_ERR_PARAMETER);
    }
}

void ConvertAlarmMsg2810(OnWire<52> wire, ZAFO_DVR_ALARM_2810_INFO& alarm) {
    wire.GetOnly();
    wire.Raw(0, alarm.dwKind);
    wire.At(4, alarm.uBody.byData);
    if (alarm.dwKind == 1 || alarm.dwKind == 3) wire.Bits(4, alarm.uBody.byEightFlags);
    if (alarm.dwKind == 2) wire.Bits(4, alarm.uBody.byFourFlags);
}

void ConvertAlarmMsg2900(OnWire<76> wire, ZAFO_DVR_ALARM_2900_INFO& alarm) {
    wire.ClientSize(alarm);
    wire.At(4, alarm.byField4);
    wire.At(5, alarm.byField5);
    wire.At(7, alarm.byField7);
    wire.At(8, alarm.byField40);
    wire.At(40, alarm.dwDataLength);
    wire.At(44, alarm.byField76);
    wire.At(72, alarm.byField104);
    wire.At(74, alarm.byField106);
}

}  // namespace quorvex
