// What the program's device has, and how it refuses a request for what it lacks, as a 4-channel recorder
// does.
#pragma once

#include "sim/device/Device.h"

namespace quorvex::sim {

constexpr uint32_t kChannels = 4;
constexpr uint32_t kFirstChannel = 1;
constexpr uint32_t kAlarmInputs = 4;  // Numbered from 0.

// The statuses of a recorder for a number that it has nothing of.
constexpr uint32_t kStatusBadChannel = 7;
constexpr uint32_t kStatusBadSerialPort = 8;
constexpr uint32_t kStatusBadAlarmOutput = 10;

bool HasChannel(uint32_t channel);
bool HasVoiceChannel(uint32_t index);
bool HasSerialPort(uint32_t port);
bool HasAlarmOutput(uint32_t output);

// A request of the command whose word at the offset is a number that `has` doesn't know, or which is too
// short to hold one, is refused with the status.
void RefuseMissing(Device& device, uint32_t command, bool (*has)(uint32_t number), uint32_t status,
                   size_t offset = 0);

}  // namespace quorvex::sim
