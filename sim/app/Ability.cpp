#include "sim/app/Family.h"

namespace quorvex::sim {
namespace {

constexpr uint32_t kBasic = 1;

// Only the basic ability, in a few elements of the simulator's own; a device knows many more.
void TellAbility(const Request& request, Connection& link) {
    constexpr size_t kTypeSize = 4;
    if (request.body.size() < kTypeSize || request.body.U32At(0) != kBasic) {
        link.Reply(kStatusUnsupported);
        return;
    }
    link.Reply(
        Text("<BasicCapability version=\"2.0\"><HardwareCapability><VideoInputs>4</VideoInputs>"
             "<AlarmInputs>4</AlarmInputs><AlarmOutputs>1</AlarmOutputs></HardwareCapability>"
             "</BasicCapability>"));
}

const Family kAbility([](Device& device) { device.On(0x11000, TellAbility); });

}  // namespace
}  // namespace quorvex::sim
