// The decode cards as a whole: their channels, their display surface and their latest code.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <optional>

namespace quorvex {

// Opens every channel and returns how many there are. The cards hold their library until released.
std::optional<uint32_t> HardPlayerInitDevice();
bool HardPlayerReleaseDevice();
// 0 while the cards are not initialised.
uint32_t HardPlayerGetChannelCount();

// Before the cards are initialised, the set-up is kept for then.
bool HardPlayerInitDDraw(uint32_t first, uint32_t second);
bool HardPlayerReleaseDDraw();
bool HardPlayerRefreshSurface();
bool HardPlayerRestoreSurface();
bool HardPlayerClearSurface();

bool HardPlayerResetDsp(int32_t index);
bool HardPlayerSetDspErrMsg(uint32_t first, uint32_t second);
bool HardPlayerGetSerialNo(int32_t index, void* serialNumber);

uint32_t HardPlayerGetLastCode();
// Keeps a card call's code as the latest, and fails with ZAFO_ERR_CARD_CALL unless it is 0.
bool CheckCardCode(int32_t code);

struct CardChannel {
    static constexpr uint32_t kNoHandle = 0xFFFFFFFF;

    int32_t index = 0;
    std::atomic<uint32_t> handle = kNoHandle;  // none after a reset of its DSP
    std::atomic<bool> inUse = false;
    std::atomic<bool> released = false;  // with the cards, under a player that still has it
};

// Marks a channel as in use: the first free one for a negative index. A chosen one may be shared.
std::shared_ptr<CardChannel> TakeCardChannel(int32_t index);

}  // namespace quorvex
