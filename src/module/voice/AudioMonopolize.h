// On the wave path, the sound card's input has one owner in the process: a talk, known by its
// handle, or the broadcast.
#pragma once

#include <cstdint>

namespace quorvex {

// One more than the highest talk handle.
inline constexpr int32_t kBroadcastAudioOwner = 512;

// Fails with ZAFO_ERR_SOUND_CARD_TAKEN while anybody holds the input, the same owner included.
bool EnterAudioIn(int32_t owner);

// Fails with ZAFO_ERR_CALL_ORDER when nobody holds the input, and ZAFO_ERR_SOUND_CARD_TAKEN when another
// does.
bool LeaveAudioIn(int32_t owner);

}  // namespace quorvex
