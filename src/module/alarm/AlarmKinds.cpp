#include "module/alarm/AlarmKinds.h"

#include <algorithm>

#include "base/sdklog/SdkLog.h"
#include "base/wire/TrailingPictures.h"
#include "jorm/bytes/ByteWriter.h"
#include "module/alarm/AlarmPictures.h"
#include "module/alarm/records/AnalysisAlarms.h"
#include "module/alarm/records/CaptureAlarms.h"
#include "module/alarm/records/DeviceAlarms.h"
#include "module/alarm/records/PanelAlarms.h"
#include "module/config/vca/AlarmRecords.h"

namespace quorvex {
namespace {

using Message = std::optional<AlarmMessage>;

template <size_t Size, typename Record>
Record RecordFor(RecordMap<Size, Record>);
template <typename Record>
Record RecordFor(bool (*)(Bytes, Record&));
template <auto Convert>
using RecordOf = decltype(RecordFor(Convert));

template <auto Map>
Message ReadPlain(Bytes bytes) {
    AlarmMessage message{.bytes = Buffer(kMap<Map>.ClientSize())};
    if (!kMap<Map>.FromWire(bytes, message.bytes)) return Failure();
    return message;
}

template <auto Map>
Message ReadWithPictures(Bytes bytes) {
    RecordOf<Map> alarm{};
    auto pictures = ReadBeforePictures(Map, bytes, alarm);
    if (!pictures) return Failure();
    for (const PictureSlot& slot : PicturesOf(alarm)) {
        *slot.picture = pictures->Next(slot.length);
    }
    if (!pictures->Result()) return Failure();
    return WithPictureCopies(alarm);
}

// For a converter that finds the pictures itself.
template <auto Convert>
Message ReadPointingAlarm(Bytes bytes) {
    RecordOf<Convert> alarm{};
    if (!Convert(bytes, alarm)) return Failure();
    return WithPictureCopies(alarm);
}

// A text follows these records, and their last byte is its length. Gives the two lengths together.
template <size_t Size, typename Record>
std::optional<size_t> ReadRecordAndText(RecordMap<Size, Record> map, Bytes bytes, Record& alarm) {
    if (!FromWire(map, bytes, alarm)) return Failure();
    ByteReader reader(bytes);
    const size_t length = reader.At(Size - 1).U8();
    if (length > sizeof alarm.sText) return Fail(ZAFO_ERR_PARAMETER);
    CopyBytes(MutableBytesOf(alarm.sText), reader.Take(length));
    if (!reader.Ok()) return Fail(ZAFO_ERR_VERSION_MISMATCH);
    return reader.Position();
}

template <auto Map>
Message ReadTextAlarm(Bytes bytes) {
    constexpr size_t kSize = kMap<Map>.WireSize();
    ByteReader reader(bytes);
    const size_t announced = reader.U16();
    const bool isAnnounced = reader.U8() == 1;
    if (isAnnounced && announced != kSize + reader.At(kSize - 1).U8()) return Fail(ZAFO_ERR_VERSION_MISMATCH);
    RecordOf<Map> alarm{};
    if (!ReadRecordAndText(Map, bytes, alarm)) return Failure();
    return MessageOf(BytesOf(alarm));
}

Message ReadAlarm2900(Bytes bytes) {
    ZAFO_DVR_ALARM_2900_INFO alarm{};
    const auto length = ReadRecordAndText(ConvertAlarmMsg2900, bytes, alarm);
    if (!length) return Failure();
    TrailingPictures data(bytes.subspan(*length));
    alarm.pData = data.Next(alarm.dwDataLength);
    if (!data.Result()) return Failure();
    return WithPictureCopies(alarm);
}

Message ReadSnapResult(Bytes bytes) {
    ZAFO_DVR_SNAP_RESULT result{};
    if (!ConvertSnapResult2800(bytes, result, SnapLengths::MustAddUp)) {
        if (LastError() == ZAFO_ERR_BAD_DATA)
            LogError("SnapAlarm picture data error[%d]", static_cast<int>(bytes.size()));
        return Failure();
    }
    if (result.dwPictureLength1 != 0 && result.dwPictureLength3 != 0) return Fail(ZAFO_ERR_BAD_DATA);
    // The length counts every announced picture, also those that are left out beside the third.
    const size_t room = result.pPicture1 ? bytes.size() - kSnapRecordSize : 0;
    return WithPictureCopies(result, room);
}

std::vector<uint16_t> ConvertDefendDevAlarmItem(ByteReader& reader, size_t count) {
    std::vector<uint16_t> list(count);
    std::generate(list.begin(), list.end(), [&] { return reader.U16(); });
    return list;
}

Message ReadDefendDevAlarm(Bytes bytes) {
    constexpr uint32_t kTooManyEntries = 65535;
    constexpr size_t kListLengthAt = 28;
    ZAFO_DVR_DEFEND_DEV_ALARM alarm{};
    if (!FromWire(ConvertDefendDevAlarm, bytes, alarm)) return Failure();
    if (alarm.dwCount >= kTooManyEntries) {
        LogError("ProcessDefendDevAlarm nNumber[%d] is too large.", static_cast<int>(alarm.dwCount));
        return Fail(ZAFO_ERR_BAD_DATA);
    }
    ByteReader reader(bytes);
    const size_t listLength = reader.At(kListLengthAt).U32();
    if (listLength > reader.Remaining()) return Fail(ZAFO_ERR_BAD_DATA);

    std::vector<uint16_t> list = ConvertDefendDevAlarmItem(reader, alarm.dwCount);
    if (!list.empty()) alarm.pList = list.data();
    AlarmMessage message = MessageOf(BytesOf(alarm));
    message.list = std::move(list);
    return message;
}

Message ReadUnchanged(Bytes bytes) {
    return MessageOf(bytes);
}

struct Processor {
    Message (*read)(Bytes bytes);
    Converter record = {};  // only where a blank can stand in for a refused record
};

template <auto Map>
constexpr Processor kPlain{ReadPlain<Map>, kMap<Map>};
template <auto Map>
constexpr Processor kWithPictures{ReadWithPictures<Map>, kMap<Map>};

constexpr struct {
    int32_t command;
    Processor processor;
} kKinds[] = {
    {ZAFO_MESSAGE_ALARM, kPlain<ConvertAlarmInfo>},
    {ZAFO_MESSAGE_1102, kWithPictures<ConvertBehaviorAlarm1102>},
    {ZAFO_MESSAGE_1103, kPlain<ConvertBehaviorAlarm1103>},
    {ZAFO_MESSAGE_1104, kPlain<ConvertAlarmMsg1104>},
    {ZAFO_MESSAGE_1105, kPlain<ConvertAlarmMsg1105>},
    {ZAFO_MESSAGE_1106, kWithPictures<ConvertAlarmMsg1106>},
    {ZAFO_MESSAGE_1107, kPlain<ConvertAlarmMsg1107>},
    {ZAFO_MESSAGE_1110, kWithPictures<ConvertBehaviorAlarm1110>},
    {ZAFO_MESSAGE_1111, kPlain<ConvertBehaviorAlarm1111>},
    {ZAFO_MESSAGE_FACE_SNAP, kWithPictures<ConvertFaceSnapResult>},
    {ZAFO_MESSAGE_1113, kWithPictures<ConvertBehaviorAlarm1113>},
    {ZAFO_MESSAGE_1114, kPlain<ConvertBehaviorAlarm1114>},
    {ZAFO_MESSAGE_1115, kWithPictures<ConvertBehaviorAlarm1115>},
    {ZAFO_MESSAGE_SENSOR_1120, kPlain<ConvertSensorAlarm>},
    {ZAFO_MESSAGE_SENSOR_1121, kPlain<ConvertSensorAlarm>},
    {ZAFO_MESSAGE_1122, kPlain<ConvertAlarmMsg1122>},
    {ZAFO_MESSAGE_1123, kPlain<ConvertAlarmMsg1123>},
    {ZAFO_MESSAGE_1125, kPlain<ConvertAlarmMsg1125>},
    {ZAFO_MESSAGE_1126, kPlain<ConvertAlarmMsg1126>},
    {ZAFO_MESSAGE_1127, kPlain<ConvertAlarmMsg1127>},
    {ZAFO_MESSAGE_1128, kPlain<ConvertAlarmMsg1128>},
    {ZAFO_MESSAGE_1129, kPlain<ConvertAlarmMsg1129>},
    {ZAFO_MESSAGE_1150, kPlain<ConvertAlarmMsg1150>},
    {ZAFO_MESSAGE_1151, kPlain<ConvertAlarmMsg1151>},
    {ZAFO_MESSAGE_TEXT_ALARM, {ReadTextAlarm<ConvertAlarmMsg1200>}},
    {ZAFO_MESSAGE_TEXT_ALARM_V30, {ReadTextAlarm<ConvertAlarmMsg1201>}},
    {ZAFO_MESSAGE_GPS, {ReadTextAlarm<ConvertGpsAlarm>}},
    {ZAFO_MESSAGE_TRADE, {ReadUnchanged}},
    {ZAFO_MESSAGE_SNAP, {ReadSnapResult}},
    {ZAFO_MESSAGE_2810, kPlain<ConvertAlarmMsg2810>},
    {ZAFO_MESSAGE_AUX_ALARM, kPlain<ConvertAuxAlarmResult>},
    {ZAFO_MESSAGE_2900, {ReadAlarm2900}},
    {ZAFO_MESSAGE_FACE_SNAP_MATCH, kWithPictures<ConvertFaceSnapMatchResult>},
    {ZAFO_MESSAGE_3050, kWithPictures<ConvertSnapResult3050>},
    {ZAFO_MESSAGE_3051, kPlain<ConvertAlarmMsg3051>},
    {ZAFO_MESSAGE_3052, {ReadPointingAlarm<ConvertListenAlarmMsg3052>}},
    {ZAFO_MESSAGE_ITS_GATE_FACE, {ReadPointingAlarm<ConvertITSGateFaceInfo>}},
    {ZAFO_MESSAGE_3056, {ReadPointingAlarm<ConvertListenAlarmMsg3056>}},
    {ZAFO_MESSAGE_3057, kPlain<ConvertListenAlarmMsg3057>},
    {ZAFO_MESSAGE_ALARM_V30, kPlain<ConvertAlarmInfoV30>},
    {ZAFO_MESSAGE_IP_ALARM, kPlain<ConvertIPAlarmInfo>},
    {ZAFO_MESSAGE_IP_ALARM_V31, kPlain<ConvertIPAlarmInfoV31>},
    {ZAFO_MESSAGE_DEFEND_DEV, {ReadDefendDevAlarm}},
    {ZAFO_MESSAGE_4005, kPlain<ConvertAlarmMsg4005>},
    {ZAFO_MESSAGE_4500, kPlain<ConvertListenAlarmMsg4500>},
    {ZAFO_MESSAGE_4520, kPlain<ConvertAlarmMsg4520>},
    {ZAFO_MESSAGE_5000, kPlain<ConvertAlarmMsg5000>},
    {ZAFO_MESSAGE_5001, kPlain<ConvertAlarmMsg5001>},
    {ZAFO_MESSAGE_5100, kPlain<ConvertListenAlarmMsg5100>},
    {ZAFO_MESSAGE_VQD_DIAGNOSE, kPlain<VQDDiagnoseAlarmConvert>},
};

Message Run(const Processor& processor, Bytes bytes, OnRefusal onRefusal) {
    if (Message message = processor.read(bytes)) return message;
    const bool isWhole = processor.record && bytes.size() >= processor.record.WireSize();
    if (onRefusal == OnRefusal::Drop || !isWhole || LastError() != ZAFO_ERR_VERSION_MISMATCH)
        return Failure();
    return AlarmMessage{.bytes = Buffer(processor.record.ClientSize())};
}

}  // namespace

std::optional<AlarmMessage> ReadAlarm(int32_t command, Bytes bytes, OnRefusal onRefusal) {
    try {
        for (const auto& kind : kKinds) {
            if (kind.command == command) return Run(kind.processor, bytes, onRefusal);
        }
        return Fail(ZAFO_ERR_PARAMETER);
    } catch (const std::bad_alloc&) {
        LogError("Alarm %#x alloc memory failed", static_cast<unsigned>(command));
        return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
    }
}

std::optional<AlarmMessage> ReadHostOrderAlarmInfo(Bytes bytes) {
    return ReadPlain<ConvertHostOrderAlarmInfo>(bytes);
}

std::optional<AlarmMessage> ReadSnapRecordAlone(Bytes bytes) {
    return ReadPlain<ConvertSnapRecord2800>(bytes);
}

Buffer AnswerTo1127(Bytes record) {
    constexpr uint32_t kAnswerSize = 20;
    const Bytes reference = ByteReader(record).At(4).Take(4);
    return ByteWriter().LittleU32(kAnswerSize).Zeros(4).LittleU32(1).Zeros(4).Append(reference).Take();
}

}  // namespace quorvex
