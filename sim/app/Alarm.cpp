#include "sim/app/Alarm.h"

#include "sim/app/Family.h"
#include "sim/app/Inventory.h"

namespace quorvex::sim {

void RaiseAlarms(Connection& link) {
    constexpr uint32_t kTypeAlarm = 0x68;
    for (uint32_t input = 0;; input = (input + 1) % kAlarmInputs) {
        if (!link.SendPacket(Words({kTypeAlarm}) + Wire(100).U8(4, 1u << input))) return;
        if (!link.Stall(std::chrono::seconds(1))) return;
    }
}

namespace {

void Arm(const Request&, Connection& link) {
    link.Reply();
    RaiseAlarms(link);
}

const Family kAlarm([](Device& device) {
    device.On(0x30400, Arm);
    device.On(0x111020, Arm);
    // Switching an output: its number, then its state.
    device.Reply(0x30401);
    RefuseMissing(device, 0x30401, HasAlarmOutput, kStatusBadAlarmOutput);
});

}  // namespace
}  // namespace quorvex::sim
