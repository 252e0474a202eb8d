#include "sim/app/Inventory.h"

namespace quorvex::sim {
namespace {

constexpr uint32_t kVoiceChannels = 1;  // Numbered from 0 on the wire, from 1 for the caller.
constexpr uint32_t kRs232Port = 1;
constexpr uint32_t kRs485Port = 2;
constexpr uint32_t kAlarmOutputs = 1;  // Numbered from 0.
constexpr size_t kWordSize = 4;

}  // namespace

bool HasChannel(uint32_t channel) {
    return channel >= kFirstChannel && channel < kFirstChannel + kChannels;
}

bool HasVoiceChannel(uint32_t index) {
    return index < kVoiceChannels;
}

bool HasSerialPort(uint32_t port) {
    return port == kRs232Port || port == kRs485Port;
}

bool HasAlarmOutput(uint32_t output) {
    return output < kAlarmOutputs;
}

void RefuseMissing(Device& device, uint32_t command, bool (*has)(uint32_t number), uint32_t status,
                   size_t offset) {
    device.Guard(command, [=](const Request& request) {
        const bool named = request.body.size() >= offset + kWordSize && has(request.body.U32At(offset));
        return named ? kStatusOk : status;
    });
}

}  // namespace quorvex::sim
