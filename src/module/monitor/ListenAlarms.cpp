#include "module/monitor/ListenAlarms.h"

#include <algorithm>

#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/bytes/ByteReader.h"
#include "module/alarm/AlarmKinds.h"
#include "module/monitor/ListenAlarmer.h"

namespace quorvex {
namespace {

constexpr size_t kTypeAt = 6;

// Steps other than a number of bytes.
constexpr size_t kOneRecord = 0;
constexpr size_t kOwnLength = SIZE_MAX;  // each item begins with it, in 16 bits

constexpr OnRefusal kBlank = OnRefusal::DeliverBlank;

// What the log says about a frame of a type.
struct Note {
    enum Form { None, Item, Device, Count, Packet, GpsPacket };
    Form form = None;
    const char* name = "";
    int size = 0;
};

struct ListenRow {
    uint8_t type;
    int32_t command;
    Prefix prefix = Prefix::Full;
    size_t step = kOneRecord;
    OnRefusal onRefusal = OnRefusal::Drop;
    Note note = {};
};

constexpr ListenRow kRows[] = {
    {.type = 2,
     .command = ZAFO_MESSAGE_ALARM,
     .prefix = Prefix::Short,
     .step = 24,
     .note = {Note::Item, "Alarminfo"}},
    {.type = 3, .command = ZAFO_MESSAGE_ALARM, .step = 24, .note = {Note::Item, "AlarmInfoV22"}},
    {.type = 4, .command = ZAFO_MESSAGE_TRADE, .note = {Note::Packet, "TRADEINFO", 88}},
    {.type = 5,
     .command = ZAFO_MESSAGE_TRADE,
     .prefix = Prefix::Short,
     .note = {Note::Packet, "TRADEINFO", 88}},
    {.type = 18, .command = ZAFO_MESSAGE_ALARM_V30, .step = 100, .note = {Note::Item, "AlarmInfoV30"}},
    {.type = 20, .command = ZAFO_MESSAGE_TRADE, .note = {Note::Packet, "TRADEINFO", 88}},
    {.type = 24, .command = ZAFO_MESSAGE_1102, .onRefusal = kBlank},
    {.type = 25, .command = ZAFO_MESSAGE_1103, .onRefusal = kBlank},
    {.type = 26, .command = ZAFO_MESSAGE_IP_ALARM, .note = {Note::Packet, "IPALARMINFO", 8580}},
    {.type = 27, .command = ZAFO_MESSAGE_IP_ALARM_V31, .note = {Note::Packet, "IPALARMINFOV31", 10628}},
    {.type = 30, .command = ZAFO_MESSAGE_2810, .prefix = Prefix::Short, .step = 88},
    {.type = 31,
     .command = ZAFO_MESSAGE_AUX_ALARM,
     .prefix = Prefix::Short,
     .note = {Note::Device, "ProcessAuxAlarmResult"}},
    {.type = 32,
     .command = ZAFO_MESSAGE_SENSOR_1120,
     .step = 80,
     .onRefusal = kBlank,
     .note = {Note::Count, "INTER_SENSOR_ALARMP", 80}},
    {.type = 33, .command = ZAFO_MESSAGE_SENSOR_1121, .step = 80, .onRefusal = kBlank},
    {.type = 34, .command = ZAFO_MESSAGE_1122, .step = 80, .onRefusal = kBlank},
    {.type = 35, .command = ZAFO_MESSAGE_1123, .step = 104, .onRefusal = kBlank},
    {.type = 36, .command = ZAFO_MESSAGE_1125},
    {.type = 37, .command = ZAFO_MESSAGE_1126},
    {.type = 38, .command = ZAFO_MESSAGE_3050},
    {.type = 39, .command = ZAFO_MESSAGE_3051},
    {.type = 40, .command = ZAFO_MESSAGE_4500},
    {.type = 41, .command = ZAFO_MESSAGE_3057},
    {.type = 48, .command = ZAFO_MESSAGE_1107, .onRefusal = kBlank},
    {.type = 49, .command = ZAFO_MESSAGE_1106},
    {.type = 50, .command = ZAFO_MESSAGE_1110},
    {.type = 51, .command = ZAFO_MESSAGE_1111},
    {.type = 52, .command = ZAFO_MESSAGE_FACE_SNAP},
    {.type = 53, .command = ZAFO_MESSAGE_FACE_SNAP_MATCH},
    {.type = 54, .command = ZAFO_MESSAGE_3052},
    {.type = 55, .command = ZAFO_MESSAGE_ITS_GATE_FACE},
    {.type = 56, .command = ZAFO_MESSAGE_3056},
    {.type = 57, .command = ZAFO_MESSAGE_1113},
    {.type = 58, .command = ZAFO_MESSAGE_1114},
    {.type = 59, .command = ZAFO_MESSAGE_1115},
    {.type = 64, .command = ZAFO_MESSAGE_5100},
    {.type = 65, .command = ZAFO_MESSAGE_1150, .step = 100},
    {.type = 66, .command = ZAFO_MESSAGE_1151, .step = 96},
    {.type = 80, .command = ZAFO_MESSAGE_4520},
    {.type = 128, .command = ZAFO_MESSAGE_1104, .note = {Note::Packet, "IPALARMINFO", 8580}},
    {.type = 129, .command = ZAFO_MESSAGE_1105, .step = 132, .note = {Note::Packet, "ALARMINFO", 132}},
    {.type = 130, .command = ZAFO_MESSAGE_1129, .step = 80},
    {.type = 137, .command = ZAFO_MESSAGE_1127},
    {.type = 138, .command = ZAFO_MESSAGE_1128, .step = 96},
    {.type = 140,
     .command = ZAFO_MESSAGE_GPS,
     .prefix = Prefix::Short,
     .note = {Note::GpsPacket, "ALARMINFO", 48}},
    {.type = 141, .command = ZAFO_MESSAGE_2900, .prefix = Prefix::Short},
    {.type = 142, .command = ZAFO_MESSAGE_TEXT_ALARM, .prefix = Prefix::Short, .step = kOwnLength},
    {.type = 143, .command = ZAFO_MESSAGE_TEXT_ALARM_V30, .prefix = Prefix::Short, .step = kOwnLength},
    {.type = 144, .command = ZAFO_MESSAGE_DEFEND_DEV},
    {.type = 145, .command = ZAFO_MESSAGE_4005},
    {.type = 172, .command = ZAFO_MESSAGE_VQD_DIAGNOSE},
};

void LogFrame(const Note& note, const char* device, Bytes records) {
    const int length = static_cast<int>(records.size());
    switch (note.form) {
    case Note::Device: return LogDebug("%s dev:%s", note.name, device);
    case Note::Count:
        return LogDebug("nMsgNum[%d] nBufLen[%d]  %s[%d]\n", length / note.size, length, note.name,
                        note.size);
    case Note::Packet: return LogDebug("Packet length:%d, %s length:%d", length, note.name, note.size);
    case Note::GpsPacket: return LogDebug("GPS-Packet length:%d, %s length:%d", length, note.name, note.size);
    case Note::None:
    case Note::Item: return;
    }
}

void LogItem(const Note& note, const char* device, Bytes record) {
    if (note.form != Note::Item) return;
    int32_t words[3] = {};
    CopyBytes(MutableBytesOf(words), record);
    LogDebug("%s dev:%s type %d input %d %x", note.name, device, words[0], words[1],
             static_cast<unsigned>(words[2]));
}

bool DeliverRecord(const ListenRow& row, const ALARM_MSG_HEADER& header, Bytes record,
                   const ListenOutlet& outlet) {
    const auto message = row.command == ZAFO_MESSAGE_ALARM ? ReadHostOrderAlarmInfo(record)
                                                           : ReadAlarm(row.command, record, row.onRefusal);
    if (!message) return Failure();
    LogItem(row.note, header.deviceAddress, message->bytes);
    outlet.deliver(header, message->bytes);
    if (row.command == ZAFO_MESSAGE_1127) outlet.answer(AnswerTo1127(record));
    return true;
}

bool DeliverItems(const ListenRow& row, const ALARM_MSG_HEADER& header, ByteReader items,
                  const ListenOutlet& outlet) {
    for (;;) {
        const size_t step = row.step == kOwnLength ? ByteReader(items.Rest()).U16() : row.step;
        if (step == 0 || step > items.Remaining()) return true;
        if (!DeliverRecord(row, header, items.Take(step), outlet)) return Failure();
    }
}

}  // namespace

bool ProcessListenAlarm(Bytes frame, const JORM_ADDR_T& peer, const ListenOutlet& outlet) {
    const std::string peerText = JORM_GetAddrString(peer);
    const int length = static_cast<int>(frame.size());
    ByteReader reader(frame);
    const uint8_t type = reader.At(kTypeAt).U8();
    if (!reader.Ok()) {
        LogError("Recv %s Data length:%d", peerText.c_str(), length);
        return Fail(ZAFO_ERR_VERSION_MISMATCH);
    }
    LogInfo("Recv %s Data length:%d, MSG %x", peerText.c_str(), length, type);
    const auto row =
        std::find_if(std::begin(kRows), std::end(kRows), [&](const ListenRow& r) { return r.type == type; });
    if (row == std::end(kRows)) return true;

    const ZAFO_DVR_ALARMER_INFO alarmer = ReadAlarmer(row->prefix, reader, peer);
    if (!reader.Ok()) return Fail(ZAFO_ERR_VERSION_MISMATCH);
    const ALARM_MSG_HEADER header = FormatListenMsgHeader(alarmer, row->command);
    LogFrame(row->note, header.deviceAddress, reader.Rest());
    return row->step == kOneRecord ? DeliverRecord(*row, header, reader.Rest(), outlet)
                                   : DeliverItems(*row, header, reader, outlet);
}

}  // namespace quorvex
