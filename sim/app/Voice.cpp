#include "sim/app/Family.h"
#include "sim/app/Inventory.h"

namespace quorvex::sim {
namespace {

// Talks in G.711 mu-law, and says back what it hears.
void Echo(const Request& request, Connection& link) {
    constexpr uint32_t kOldTalk = 0x30500;
    constexpr size_t kFrameSize = 160;
    link.Reply();
    for (Wire head = link.Read(4); head.size() == 4; head = link.Read(4)) {
        const Wire audio = link.Read(head.U32At(0) == 2 ? 2 * kFrameSize : kFrameSize);
        link.SendPacket(request.command == kOldTalk ? audio : Words({1}) + audio);
    }
}

const Family kVoice([](Device& device) {
    device.Reply(0x110044, Wire(8).U8(0, 1));
    device.On(0x30500, Echo);
    device.On(0x111030, Echo);
    // Each names the voice channel first.
    for (const uint32_t command : {0x110044, 0x30500, 0x111030}) {
        RefuseMissing(device, command, HasVoiceChannel, kStatusBadChannel);
    }
});

}  // namespace
}  // namespace quorvex::sim
