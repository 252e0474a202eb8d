#include "sim/app/Family.h"
#include "sim/app/Inventory.h"
#include "sim/app/Recordings.h"

namespace quorvex::sim {
namespace {

constexpr int kBlocks = 20;
constexpr int kBlockSize = 16384;
constexpr int kHeadSize = 40;
constexpr int kTotalSize = kHeadSize + kBlocks * kBlockSize;
constexpr int kSeconds = 10;
constexpr int kFrames = 250;

Wire Head() {
    return Wire(kHeadSize).Text(0, "QVXS");
}

// Every recording, and every time span, has the same bytes. They come slowly enough to show a progress.
void SendRecording(Connection& link, const Wire& opening) {
    constexpr uint32_t kStart = 0x30103;
    constexpr int kData = 20;
    constexpr int kEnd = 21;
    std::optional<Request> control;
    do {
        control = link.ReadRequest();
        if (!control) return;
    } while (control->command != kStart);
    link.Send(opening);
    for (int block = 0; block < kBlocks; ++block) {
        if (!link.SendPacket(Words({kData}) + Pattern(kBlockSize, block)) || !link.Stall(Duration(75)))
            return;
    }
    link.SendPacket(Words({kEnd}));
}

const Family kPlayback([](Device& device) {
    // What a device answers for a name it doesn't have.
    constexpr uint32_t kStatusRefused = 5;
    device.On(0x30101, [](const Request& request, Connection& link) {
        if (!FindRecording(request.body.TextAt(0))) {
            link.Reply(kStatusRefused);
            return;
        }
        link.Reply(Words({kTotalSize, kSeconds, kFrames, kHeadSize}) + Head());
        SendRecording(link, {});
    });
    RefuseMissing(device, 0x30102, HasChannel, kStatusBadChannel);
    device.On(0x30102, [](const Request&, Connection& link) {
        constexpr int kHead = 19;
        link.Reply(Wire(28).U32(0, kTotalSize).U32(24, kHeadSize));
        SendRecording(link, Packet(Words({kHead, 0, kSeconds, kFrames, kHeadSize}) + Head()));
    });
});

}  // namespace
}  // namespace quorvex::sim
