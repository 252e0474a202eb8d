#include "sim/app/Family.h"

namespace quorvex::sim {
namespace {

// A request for a setting of a channel begins with the channel's number.
constexpr size_t kChannelKey = 4;

// A record that begins with its own size.
Wire Record(size_t size) {
    return Wire(size).U32(0, size);
}

// The settings that a first program reads and changes: each is kept, by channel where it has one, so that a
// read after a change shows it. What the records' unnamed fields hold is the simulator's own choice.
const Family kSettings([](Device& device) {
    constexpr uint32_t kFirmware = 0x00040205;
    device.Store(0x20000, 0x20001, Record(132).Text(44, "QVX0000000001").U32(92, kFirmware));
    device.Store(0x1110C2, 0x1110C3, Record(180));
    device.Store(0x20500, 0x20501, Words({2024, 1, 1, 8, 0, 0}));
    device.Store(0x110010, 0x110011, Record(1968).Text(4, "Camera"), kChannelKey);
    device.Store(0x110040, 0x110041, Record(116), kChannelKey);
    device.Store(0x110020, 0x110021, Record(508), kChannelKey);
    device.Store(0x110050, 0x110051, Record(876), kChannelKey);
    device.Store(0x1100A0, 0x1100A1, Record(280), kChannelKey);
    device.Store(0x110030, 0x110031, Record(7812));
});

}  // namespace
}  // namespace quorvex::sim
