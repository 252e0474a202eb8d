// How a device codes its audio, and what follows from that.
#pragma once

#include <quorvex/voice.h>

#include <cstddef>

#include "base/usercontrol/Device.h"
#include "module/sonvale/IntercomInterface.h"

namespace quorvex {

using AudioType = ZAFO_AUDIO_TYPE;

// An unknown code counts as G.722.1.
AudioType AudioTypeOf(uint8_t code);

// So does a query that fails.
AudioType GetDeviceAudioType(const Device& device, uint32_t channelIndex);
// The same without a channel.
AudioType GetCurrentAudioCompress(const Device& device);

inline bool IsG711(AudioType type) {
    return type == ZAFO_AUDIO_G711_MU || type == ZAFO_AUDIO_G711_A;
}

size_t FrameSizeOf(AudioType type);
IntercomCode IntercomCodeOf(AudioType type);

}  // namespace quorvex
