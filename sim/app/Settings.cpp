#include "sim/app/Family.h"
#include "sim/app/Inventory.h"

namespace quorvex::sim {
namespace {

// A request for a setting of a channel begins with the channel's number.
constexpr size_t kChannelKey = 4;

// A record that begins with its own size.
Wire Record(size_t size) {
    return Wire(size).U32(0, size);
}

// A record of each channel, kept apart; one of a channel that the device lacks is refused.
void StoreByChannel(Device& device, uint32_t getCommand, uint32_t setCommand, size_t size) {
    device.Store(getCommand, setCommand, Record(size), kChannelKey);
    RefuseMissing(device, getCommand, HasChannel, kStatusBadChannel);
    RefuseMissing(device, setCommand, HasChannel, kStatusBadChannel);
}

// The settings that a first program reads and changes: each is kept, by channel where it has one, so that a
// read after a change shows it. What the records' unnamed fields hold is the simulator's own choice.
const Family kSettings([](Device& device) {
    constexpr uint32_t kFirmware = 0x00040205;
    device.Store(0x20000, 0x20001, Record(132).Text(44, "QVX0000000001").U32(92, kFirmware));
    device.Store(0x1110C2, 0x1110C3, Record(180));
    device.Store(0x20500, 0x20501, Words({2024, 1, 1, 8, 0, 0}));
    device.Store(0x110010, 0x110011, Record(1968).Text(4, "Camera"), kChannelKey);
    RefuseMissing(device, 0x110010, HasChannel, kStatusBadChannel);
    RefuseMissing(device, 0x110011, HasChannel, kStatusBadChannel);
    StoreByChannel(device, 0x110040, 0x110041, 116);
    StoreByChannel(device, 0x110020, 0x110021, 508);
    StoreByChannel(device, 0x110050, 0x110051, 876);
    StoreByChannel(device, 0x1100A0, 0x1100A1, 280);
    device.Store(0x110030, 0x110031, Record(7812));
});

}  // namespace
}  // namespace quorvex::sim
