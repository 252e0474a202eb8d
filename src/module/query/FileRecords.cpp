#include "module/query/FileRecords.h"

#include "jorm/Time.h"
#include "module/config/vca/RuleRecords.h"
#include "module/vod/RecordingRecords.h"

namespace quorvex {
namespace {

using Zone = WireMap::Zone;

constexpr size_t kNameSize = 32;
constexpr size_t kNvrNameSize = 48;

void MapFileType(WireMap wire, size_t offset, ZAFO_DVR_FILE_SEARCH_COND_V40& cond) {
    constexpr uint32_t kTypeWithCard = 7;
    constexpr uint32_t kTypeWithoutCard = 9;
    wire.Translate<uint32_t>(
        offset, cond.dwFileType, [](uint32_t type) { return type; },
        [&](uint32_t type) { return type == kTypeWithCard && !cond.dwUseCard ? kTypeWithoutCard : type; });
}

template <typename Cond>
void MapTimes(WireMap wire, size_t offset, Cond& cond) {
    wire.At(offset, cond.struStartTime);
    wire.At(offset + sizeof cond.struStartTime, cond.struStopTime);
}

template <typename FileRecord>
void MapFileHead(WireMap wire, FileRecord& file, size_t nameSize) {
    wire.Text(0, file.sFileName, nameSize);
    wire.Seconds(nameSize, file.struStartTime, Zone::Utc);
    wire.Seconds(nameSize + 4, file.struStopTime, Zone::Utc);
    wire.At(nameSize + 8, file.dwFileSize);
}

// UTC less local time. Like the times of a request, it leaves daylight saving out.
int64_t ZoneBiasMinutes() {
    const JORM_TIME_T now = JORM_TimeNow();
    const JORM_TIME_EXP_T utc = JORM_ExpTimeGmt(now);
    const auto readAsLocal =
        MakeLocalTime(utc.year + kBaseYear, utc.month + 1, utc.day, utc.hour, utc.minute, utc.second, 0);
    return readAsLocal ? (*readAsLocal - JORM_TimeToSec(now)) / 60 : 0;
}

void MapEventCondUnion(WireMap wire, ZAFO_DVR_EVENT_COND_UNION& part, uint16_t majorType) {
    switch (majorType) {
    case 0: return wire.Bits(80, part.byType0Flag);
    case 1: return wire.Bits(80, part.byType1Flag);
    case 2: wire.Bits(80, part.struType2.byFlag); return wire.At(88, part.struType2.byField64);
    case 3: return wire.At(80, part.byType3);
    case 100:
        wire.At(80, part.struType100.struStream.dwSize);
        wire.Raw(84, part.struType100.struStream.sStreamID);
        wire.At(116, part.struType100.struStream.dwChannel);
        wire.At(152, part.struType100.dwField72);
        return wire.At(156, part.struType100.byField76);
    default: return;
    }
}

void MapEventResultUnion(WireMap wire, ZAFO_DVR_EVENT_SEARCH_RET& event) {
    ZAFO_DVR_EVENT_RET_UNION& part = event.uByType;
    switch (event.wMajorType) {
    case 0:
    case 1: return wire.At(56, part.dwType0);
    case 2:
        wire.At(56, part.struType2.dwField0);
        wire.At(60, part.struType2.byField4);
        wire.At(64, part.struType2.byField8);
        return ConvertVcaEventUnion(wire.Part<60>(96), part.struType2.uEvent, event.wMinorType);
    case 3:
        wire.At(56, part.struType3.byField0);
        wire.At(57, part.struType3.byField1);
        wire.At(64, part.struType3.dwField8);
        wire.At(68, part.struType3.wField12);
        return wire.At(70, part.struType3.wField14);
    case 100:
        wire.At(56, part.struType100.dwField0);
        wire.At(60, part.struType100.dwField4);
        wire.At(64, part.struType100.byField8);
        wire.At(65, part.struType100.byField9);
        wire.At(68, part.struType100.byField12);
        return wire.At(100, part.struType100.dwField44);
    default: return;
    }
}

}  // namespace

void ConvertFileCond(OnWire<80> wire, ZAFO_DVR_FILE_SEARCH_COND_V40& cond) {
    wire.At(0, cond.dwChannel);
    MapFileType(wire, 4, cond);
    wire.At(8, cond.dwUseCard);
    wire.Raw(12, cond.sCardNumber);
    MapTimes(wire, 32, cond);
}

void ConvertFileCondV30(OnWire<148> wire, ZAFO_DVR_FILE_SEARCH_COND_V40& cond) {
    wire.At(0, cond.dwChannel);
    MapFileType(wire, 4, cond);
    wire.At(8, cond.dwLocked);
    wire.At(12, cond.dwUseCard);
    wire.Raw(16, cond.sCardNumber);
    MapTimes(wire, 36, cond);
    wire.At(84, cond.byOption);
    wire.At(88, cond.dwOption);
    wire.At(92, cond.byField92);
}

void ConvertNvrFileCond(OnWire<244> wire, ZAFO_DVR_NVR_FILE_SEARCH_COND& cond) {
    wire.ClientSize(cond);
    wire.Address(0, cond.struSourceAddress, Octets::Network);
    wire.At(24, cond.wSourcePort);
    wire.Text(28, cond.sField152);
    wire.Text(92, cond.sField216);
    wire.At(140, cond.dwField264);
    wire.At(144, cond.dwField268);
    wire.At(148, cond.dwField272);
    wire.At(152, cond.dwField276);
    wire.At(156, cond.byField280);
    MapTimes(wire, 196, cond);
}

void ConvertEventCond(OnWire<336> wire, ZAFO_DVR_EVENT_SEARCH_COND& cond) {
    wire.At(0, cond.wMajorType);
    wire.At(2, cond.wMinorType);
    wire.Seconds(4, cond.struStartTime, Zone::Local);
    wire.Seconds(8, cond.struStopTime, Zone::Local);
    wire.Constant<uint16_t>(12, static_cast<uint16_t>(ZoneBiasMinutes()));
    wire.At(14, cond.byField52);
    MapEventCondUnion(wire, cond.uByType, cond.wMajorType);
}

void ConvertSmartCond(OnWire<832> wire, ZAFO_DVR_SMART_SEARCH_COND& cond) {
    wire.At(0, cond.byChannel);
    MapTimes(wire, 4, cond);
    wire.Bits(52, MutableBytesOf(cond.byGrid));
    wire.At(820, cond.byField6196);
}

void ConvertPictureCond(OnWire<140> wire, ZAFO_DVR_PICTURE_SEARCH_COND& cond) {
    wire.SizeWord(cond, kUncheckedHead);
    wire.At(4, cond.dwChannel);
    wire.At(8, cond.byField8);
    wire.At(9, cond.byField9);
    wire.At(12, cond.byField12);
    MapTimes(wire, 52, cond);
}

void ConvertLabelCond(OnWire<136> wire, ZAFO_DVR_LABEL_SEARCH_COND& cond) {
    wire.SizeWord(cond, kUncheckedHead);
    wire.At(4, cond.dwChannel);
    MapTimes(wire, 8, cond);
    wire.At(56, cond.byField56);
    wire.At(96, cond.byField96);
}

void ConvertDirectoryCond(OnWire<36> wire, ZAFO_DVR_DIRECTORY_SEARCH_COND& cond) {
    wire.Address(0, cond.struAddress, Octets::Reversed);
    wire.At(24, cond.wPort);
}

// The older request is that of a file search, with the byte as its channel.
void ConvertInquestFileCond(OnWire<80> wire, ZAFO_DVR_INQUEST_SEARCH_COND& cond) {
    wire.As<uint32_t>(0, cond.byField0);
}

void ConvertInquestFileCondV30(OnWire<24> wire, ZAFO_DVR_INQUEST_SEARCH_COND& cond) {
    wire.At(0, cond.byField0);
}

void ConvertFileResult(OnWire<44> wire, ZAFO_DVR_FILE_SEARCH_RET& file) {
    MapFileHead(wire, file, kNameSize);
}

void ConvertFileResultV30(OnWire<80> wire, ZAFO_DVR_FILE_SEARCH_RET_V30& file) {
    MapFileHead(wire, file, kNameSize);
    wire.Text(44, file.sCardNumber);
    wire.At(76, file.byLocked);
}

void ConvertFileResultV40(OnWire<80> wire, ZAFO_DVR_FILE_SEARCH_RET_V40& file) {
    constexpr uint8_t kCardIsValue = 1;
    MapFileHead(wire, file, kNameSize);
    uint8_t cardKind = 0;
    wire.At(76, file.byLocked);
    wire.At(77, cardKind);
    wire.At(78, file.byField186);
    if (cardKind == kCardIsValue) {
        wire.At(44, file.dwCardValue);
    } else {
        wire.Text(44, file.sCardNumber);
    }
}

void ConvertNvrFileResult(OnWire<104> wire, ZAFO_DVR_NVR_FILE_SEARCH_RET& file) {
    MapFileHead(wire, file, kNvrNameSize);
    wire.Text(60, file.sField152);
    wire.At(100, file.byField192);
}

void ConvertEventResult(OnWire<256> wire, ZAFO_DVR_EVENT_SEARCH_RET& event) {
    wire.At(0, event.wMajorType);
    wire.At(2, event.wMinorType);
    wire.Seconds(4, event.struStartTime, Zone::Utc);
    wire.Seconds(8, event.struStopTime, Zone::Utc);
    wire.Bits(12, event.byFlag);
    MapEventResultUnion(wire, event);
}

void ConvertSmartResult(OnWire<112> wire, ZAFO_DVR_SMART_SEARCH_RET& span) {
    MapTimes(wire, 0, span);
}

void ConvertPictureResult(OnWire<144> wire, ZAFO_DVR_PICTURE_SEARCH_RET& picture) {
    wire.At(0, picture, ConvertFileTimeRecord);
}

void ConvertLabelResult(OnWire<148> wire, ZAFO_DVR_LABEL_SEARCH_RET& label) {
    wire.Raw(0, label.sLabelName);
    wire.Seconds(40, label.struTime, Zone::Utc);
    wire.At(44, label.struLabelID, ConvertRecordLabelID);
}

void ConvertDirectoryResult(OnWire<148> wire, ZAFO_DVR_DIRECTORY_SEARCH_RET& directory) {
    wire.Raw(0, directory.sDirectory);
}

void ConvertInquestFileResult(OnWire<40> wire, ZAFO_DVR_INQUEST_FILE_RET& file) {
    wire.At(0, file.byField0);
    wire.At(36, file.dwField36);
}

uint8_t NumberOfFileName(std::string_view name) {
    const auto digit = [&](size_t fromEnd) {
        return (name.size() > 2 ? name[name.size() - fromEnd] : 0) - '0';
    };
    return static_cast<uint8_t>(digit(2) * 10 + digit(1));
}

}  // namespace quorvex
