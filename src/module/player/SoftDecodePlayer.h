// Playing through the player library, and what that library offers without a player.
#pragma once

#include <memory>

#include "module/player/IPlayerInterface.h"

namespace quorvex {

// A player on a port of its own, which keeps the library loaded. Null when the library is absent,
// gives no port, or has 512 players already.
std::shared_ptr<IPlayerInterface> CreateSoftDecodePlayer();

// Each call that gets as far as loading the library holds it, until one release.
bool SoftPlayerInitDDrawDevice();
bool SoftPlayerReleaseDDrawDevice();
// For the tests, which must leave the library as they found it: gives back the holds that no release took.
void SoftPlayerDropDisplayHolds();

// These never load the library: they fail with ZAFO_ERR_CALL_ORDER unless something holds it.
std::optional<uint32_t> SoftPlayerGetCaps();
std::optional<uint32_t> SoftPlayerGetDDrawDeviceTotalNums();
bool SoftPlayerSetDDrawDevice(int32_t port, uint32_t device);
// Stops the exclusive sound, whichever player has it.
bool SoftPlayerStopSound();

}  // namespace quorvex
