#include "sim/app/Family.h"
#include "sim/app/Inventory.h"

namespace quorvex::sim {
namespace {

constexpr uint32_t kSerialLink = 0x30600;
constexpr uint32_t kSerialBlock = 0x30601;

// Its two serial ports take a block, a camera's control among them, and do nothing with it. A link to one
// is no feature of the simulator, so that is refused as unknown; a port that it lacks is refused first.
const Family kSerial([](Device& device) {
    device.Reply(kSerialBlock);
    for (const uint32_t command : {kSerialLink, kSerialBlock}) {
        RefuseMissing(device, command, HasSerialPort, kStatusBadSerialPort);
    }
});

}  // namespace
}  // namespace quorvex::sim
