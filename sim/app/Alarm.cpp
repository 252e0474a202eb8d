#include "sim/app/Family.h"

namespace quorvex::sim {
namespace {

constexpr uint32_t kTypeAlarm = 0x68;
constexpr uint32_t kInputs = 4;

// An alarm every second, from each input in turn.
void RaiseAlarms(const Request&, Connection& link) {
    link.Reply();
    for (uint32_t input = 0;; input = (input + 1) % kInputs) {
        if (!link.SendPacket(Words({kTypeAlarm}) + Wire(100).U8(4, 1u << input))) return;
        if (!link.Stall(std::chrono::seconds(1))) return;
    }
}

const Family kAlarm([](Device& device) {
    device.On(0x30400, RaiseAlarms);
    device.On(0x111020, RaiseAlarms);
});

}  // namespace
}  // namespace quorvex::sim
