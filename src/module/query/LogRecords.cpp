#include "module/query/LogRecords.h"

#include <algorithm>

#include "base/protocol/Versions.h"
#include "base/usercontrol/DeviceFacts.h"
#include "module/config/vca/AlarmRecords.h"
#include "module/vcaface/BlackListRecords.h"

namespace quorvex {
namespace {

using Zone = WireMap::Zone;

constexpr uint32_t kInfoSize = 4400;

template <typename Entry>
void MapEntryHead(WireMap wire, Entry& entry) {
    wire.Seconds(0, entry.struTime, Zone::Utc);
    wire.At(4, entry.dwMajorType);
    wire.At(8, entry.dwMinorType);
    wire.Raw(12, entry.sField32);
    wire.Raw(28, entry.sField48);
}

void MapEntryV30(WireMap wire, ZAFO_DVR_LOG_RET_V30& entry) {
    MapEntryHead(wire, entry);
    wire.Address(44, entry.struAddress, Octets::Network);
    wire.At(68, entry.dwValue);
    wire.At(88, entry.dwInfoLength);
}

void MapInfo(WireMap wire, ZAFO_DVR_LOG_RET_V30& entry, uint64_t length, uint32_t limit) {
    wire.Raw(92, MutableBytesOf(entry.sInfo).first(static_cast<size_t>(std::min<uint64_t>(length, limit))));
}

// One firmware numbers its further channels straight after its own, where later ones go on from 33.
void RenumberChannels(ZAFO_DVR_LOG_RET_V30& entry, const STORED_DEVICE_INFO& info) {
    constexpr uint32_t kOwnChannelRange = 32;
    constexpr uint8_t kExemptDeviceType = 100;
    constexpr uint32_t kExemptMinorTypes[] = {0x7C, 0x7D};
    const auto renumber = [](uint32_t& number, uint32_t own) {
        if (number > own) number += kOwnChannelRange - own;
    };
    if (info.deviceTypeByte != kExemptDeviceType &&
        std::ranges::count(kExemptMinorTypes, entry.dwMinorType) == 0)
        renumber(entry.dwValue[1], info.channelCount);
    renumber(entry.dwValue[3], info.byte51);
    renumber(entry.dwValue[4], info.byte52);
}

}  // namespace

void ConvertLogCond(OnWire<56> wire, LogCondition& cond) {
    wire.At(0, cond.majorType);
    wire.At(4, cond.minorType);
    wire.At(8, cond.start);
    wire.At(32, cond.stop);
}

void ConvertSmartLogCond(OnWire<56> wire, LogCondition& cond) {
    constexpr uint32_t kSmartMajorType = 4;
    constexpr uint32_t kSmartMinorType = 162;
    wire.Constant<uint32_t>(0, kSmartMajorType);
    wire.Constant<uint32_t>(4, kSmartMinorType);
    wire.At(8, cond.start);
    wire.At(32, cond.stop);
}

void ConvertMatrixLogCond(OnWire<112> wire, LogCondition& cond) {
    wire.At(0, cond.majorType);
    wire.At(4, cond.minorType);
    wire.Raw(8, cond.platform);
    wire.At(64, cond.start);
    wire.At(88, cond.stop);
}

void ConvertAlarmHostLogCond(OnWire<60> wire, ZAFO_DVR_ALARMHOST_LOG_COND& cond) {
    wire.At(0, cond.wMajorType);
    wire.At(2, cond.wMinorType);
    wire.At(4, cond.struStartTime);
    wire.At(28, cond.struStopTime);
}

void ConvertLogResult(OnWire<68> wire, ZAFO_DVR_LOG_RET& entry) {
    MapEntryHead(wire, entry);
    wire.IPv4(44, entry.sIPv4, Octets::Network);
    wire.At(48, entry.dwValue);
}

void ConvertLogResultToV30(OnWire<68> wire, ZAFO_DVR_LOG_RET_V30& entry) {
    MapEntryHead(wire, entry);
    wire.IPv4(44, entry.struAddress.sIPv4, Octets::Network);
    wire.At(48, entry.dwValue);
}

void ConvertLogResultV30(OnWire<4492> wire, ZAFO_DVR_LOG_RET_V30& entry) {
    MapEntryV30(wire, entry);
    if (entry.dwInfoLength <= kInfoSize) MapInfo(wire, entry, entry.dwInfoLength, kInfoSize);
}

void ConvertPeopleCount(OnWire<4492> wire, ZAFO_DVR_PDC_RET& count) {
    wire.Seconds(0, count.struStartTime, Zone::Utc);
    wire.Seconds(68, count.struStopTime, Zone::Utc);
    wire.At(72, count.dwField52);
    wire.At(76, count.dwField48);
}

void ConvertSmartLogResult(OnWire<11932> wire, ZAFO_DVR_LOG_RET_V30& entry) {
    MapEntryV30(wire, entry);
    MapInfo(wire, entry, entry.dwInfoLength, ZAFO_LOG_INFO_SIZE);
}

void ConvertMatrixLogResult(OnWire<4492> wire, ZAFO_DVR_LOG_RET_V30& entry) {
    constexpr uint64_t kUncountedInfo = 55;
    MapEntryV30(wire, entry);
    MapInfo(wire, entry, entry.dwInfoLength + kUncountedInfo, kInfoSize);
    if (wire.Device().version == kDeviceVersion30) RenumberChannels(entry, wire.Device().info);
}

void ConvertAlarmHostLogResult(OnWire<4500> wire, ZAFO_DVR_ALARMHOST_LOG_RET& entry) {
    wire.At(0, entry.struTime);
    wire.At(24, entry.byField24);
    wire.Address(56, entry.struAddress, Octets::Network);
    wire.At(80, entry.wField200);
    wire.At(82, entry.wField202);
    wire.At(84, entry.wField204);
    wire.At(96, entry.dwInfoLength);
    if (entry.dwInfoLength != 0) wire.Text(100, entry.sInfo, kInfoSize);
}

void ConvertFaceMatchResult(OnWire<328> wire, ZAFO_DVR_FACE_MATCH_RET& match) {
    wire.SizeWord(match);
    wire.Thousandths16(4, match.fSimilarity);
    wire.At(8, match.dwField8);
    wire.At(12, match.dwField12);
    wire.At(16, match.dwField16);
    wire.At(20, match.struDevice, ConvertDevChanAddr);
    wire.At(68, match.struBlackList, ConvertBlackListInfo);
    wire.At(244, match.dwField364);
}

}  // namespace quorvex
