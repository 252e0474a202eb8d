#include "sim/app/Family.h"

namespace quorvex::sim {
namespace {

constexpr int kFinished = 26;
constexpr int kRecords = 27;
constexpr int64_t kFirstStart = 1704096000;  // 2024-01-01 08:00 UTC
constexpr int64_t kHour = 3600;

// The records in one frame, then the end.
void SendFound(Connection& link, int count, const Wire& records) {
    link.Reply();
    link.Send(Packet(Words({kRecords, count}) + records) + Packet(Words({kFinished})));
    link.WaitForClose();
}

// Every search finds the same three recordings of an hour each.
void ListRecordings(const Request&, Connection& link) {
    constexpr int kFiles = 3;
    constexpr int kFileSize = 327720;
    Wire records;
    for (int i = 0; i < kFiles; ++i) {
        const int64_t start = kFirstStart + i * kHour;
        records +=
            Wire(80).Text(0, "ch01_0" + std::to_string(i)).Words(32, {start, start + kHour, kFileSize});
    }
    SendFound(link, kFiles, records);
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
    device.On(0x111040, ListRecordings);
    device.On(0x111000, ListLogEntries);
});

}  // namespace
}  // namespace quorvex::sim
