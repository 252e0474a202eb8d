#include "sim/app/Family.h"
#include "sim/app/Inventory.h"

namespace quorvex::sim {
namespace {

// About 4 Mbit/s of bytes that are no real video, until the viewer leaves.
void Stream(const Request&, Connection& link) {
    const Wire header = Wire(40).Text(0, "simulated stream");
    if (!link.Reply(Words({40}) + header + Wire(1))) return;
    uint32_t frame = 0;
    while (link.Send(Pattern(20'000, frame++)) && link.Stall(Duration(40))) {
    }
}

const Family kLiveView([](Device& device) {
    device.On(0x30000, Stream);
    device.Reply(0x30007, Wire(4, 128));  // the picture's levels
    // Key frames and camera movements.
    for (const uint32_t command : {0x90100, 0x90101, 0x30200, 0x30201, 0x30203}) {
        device.Reply(command);
    }
    // Each of them names its channel first.
    for (const uint32_t command : {0x30000, 0x30007, 0x90100, 0x90101, 0x30200, 0x30201, 0x30203}) {
        RefuseMissing(device, command, HasChannel, kStatusBadChannel);
    }
});

}  // namespace
}  // namespace quorvex::sim
