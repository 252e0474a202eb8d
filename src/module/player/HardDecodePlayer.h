#pragma once

#include <memory>

#include "module/player/IPlayerInterface.h"

namespace quorvex {

// A player on a decode card's channel, the first free one for a negative index. Null when the card
// library is absent, there is no such channel, or there are 64 players already. Once the cards are
// released, its calls to them fail with ZAFO_ERR_CALL_ORDER.
std::shared_ptr<IPlayerInterface> CreateHardDecodePlayer(int32_t channelIndex);

}  // namespace quorvex
