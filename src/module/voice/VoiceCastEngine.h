// The broadcast: one capture, and the devices that hear it. Either can be there without the other.
#pragma once

#include <quorvex/voice.h>

#include <optional>

namespace quorvex {

bool ClientAudioStart(ZAFO_BROADCAST_CALLBACK callback, void* user);
// Also removes every device.
bool ClientAudioStop();

// Checks the user itself, after entering the broadcast.
std::optional<int32_t> AddDVR(int32_t userId, uint32_t command, uint32_t channelIndex);
bool DelDVR(int32_t userId);
bool DelDVRByHandle(int32_t handle);

}  // namespace quorvex
