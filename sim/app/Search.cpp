#include "sim/app/Family.h"
#include "sim/app/Inventory.h"
#include "sim/app/Recordings.h"

namespace quorvex::sim {
namespace {

constexpr int kFinished = 26;
constexpr int kRecords = 27;
constexpr int64_t kFirstStart = 1704096000;  // 2024-01-01 08:00 UTC
constexpr int64_t kHour = 3600;

// The records in one frame, then the end.
void SendFound(Connection& link, int count, const Wire& records) {
    link.Reply();
    const Wire found = count ? Packet(Words({kRecords, count}) + records) : Wire();
    link.Send(found + Packet(Words({kFinished})));
    link.WaitForClose();
}

// The condition: channel at 0, file type at 4, the span's two times at 36.
constexpr size_t kConditionSize = 84;
constexpr size_t kTypeOffset = 4;
constexpr size_t kStartOffset = 36;
constexpr size_t kStopOffset = 60;

bool Matches(const Recording& recording, const Wire& condition) {
    const uint32_t type = condition.U32At(kTypeOffset);
    return recording.channel == condition.U32At(0) && (type == kAnyFileType || type == recording.type) &&
           recording.start < SecondsOfTimeWords(condition, kStopOffset) &&
           recording.stop > SecondsOfTimeWords(condition, kStartOffset);
}

// The recordings of the channel and type asked for that overlap the span.
void ListRecordings(const Request& request, Connection& link) {
    constexpr size_t kRecordSize = 80;
    if (request.body.size() < kConditionSize) {
        link.Reply(kStatusUnsupported);
        return;
    }
    Wire records;
    int count = 0;
    for (const Recording& recording : AllRecordings()) {
        if (!Matches(recording, request.body)) continue;
        records += Wire(kRecordSize)
                       .Text(0, recording.name)
                       .Words(32, {recording.start, recording.stop, recording.size});
        ++count;
    }
    SendFound(link, count, records);
}

// Every log search finds the same two entries of the simulator's user, an hour apart. Their types are the
// simulator's own.
void ListLogEntries(const Request&, Connection& link) {
    constexpr size_t kEntrySize = 4492;
    constexpr int kEntries = 2;
    constexpr int kMajorType = 1;
    Wire records;
    for (int i = 0; i < kEntries; ++i) {
        records += Wire(kEntrySize)
                       .Words(0, {kFirstStart + i * kHour, kMajorType, i + 1})
                       .Text(12, "operator")
                       .LittleU32(44, 0x0100007F);  // 127.0.0.1
    }
    SendFound(link, kEntries, records);
}

const Family kSearch([](Device& device) {
    RefuseMissing(device, 0x111040, HasChannel, kStatusBadChannel);
    device.On(0x111040, ListRecordings);
    device.On(0x111000, ListLogEntries);
});

}  // namespace
}  // namespace quorvex::sim
