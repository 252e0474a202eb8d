#include "sim/app/Family.h"

namespace quorvex::sim {
namespace {

// Every search finds the same three recordings of an hour each.
void ListRecordings(const Request&, Connection& link) {
    constexpr int kFinished = 26;
    constexpr int kRecords = 27;
    constexpr int kFiles = 3;
    constexpr int64_t kFirstStart = 1704096000;
    constexpr int64_t kHour = 3600;
    constexpr int kFileSize = 327720;
    Wire frame = Words({kRecords, kFiles});
    for (int i = 0; i < kFiles; ++i) {
        const int64_t start = kFirstStart + i * kHour;
        frame += Wire(80).Text(0, "ch01_0" + std::to_string(i)).Words(32, {start, start + kHour, kFileSize});
    }
    link.Reply();
    link.Send(Packet(frame) + Packet(Words({kFinished})));
    link.WaitForClose();
}

const Family kSearch([](Device& device) { device.On(0x111040, ListRecordings); });

}  // namespace
}  // namespace quorvex::sim
