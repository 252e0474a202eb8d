// What live view and playback both do with a player.
#pragma once

#include <memory>

#include "base/error/LastError.h"
#include "base/usercontrol/Device.h"
#include "module/player/IPlayerInterface.h"

namespace quorvex {

class Event;

enum class PlayerKind { Software, Card };

inline bool Succeeded(PlayerStatus status) {
    if (status == PlayerStatus::Unsupported) return FailWithoutNewError(NoNewError::NotOfferedByPlayer);
    return status == PlayerStatus::Done;
}

// Gives a player that has no stream yet the library's show mode, and the login's stream key if one is set.
void ApplyPlayerSettings(IPlayerInterface& player, const Device& device);

// The key alone.
void ApplyStreamKey(IPlayerInterface& player, const Device& device);

// Offers a block to a full player a few times, and then drops what is left of it.
void FeedPlayer(IPlayerInterface& player, PlayerKind kind, Bytes block, const Event& stop);

// The time of the picture on the screen. The owner's handle is for the log.
std::optional<ZAFO_DVR_TIME_WORDS> ReadOsdTime(IPlayerInterface& player, int32_t owner);

}  // namespace quorvex
