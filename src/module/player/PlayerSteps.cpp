#include "module/player/PlayerSteps.h"

#include "base/error/LastError.h"
#include "base/globalcontrol/GlobalCtrl.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/Event.h"

namespace quorvex {

void ApplyPlayerSettings(IPlayerInterface& player, const Device& device) {
    const GlobalCtrl::ShowMode show = GetGlobalCtrl().GetShowMode();
    if (show.mode == 0) {
        player.SetOverlayModeOff();
    } else {
        player.SetOverlayModeOn(show.colourKey);
    }
    ApplyStreamKey(player, device);
}

void ApplyStreamKey(IPlayerInterface& player, const Device& device) {
    constexpr int32_t kStreamKeyType = 1;
    if (!device.CheckLoggedIn()) return;
    const StreamKey key = device.Record().streamKey;
    if (key != DefaultStreamKey()) player.SetSecretKey(kStreamKeyType, key);
}

void FeedPlayer(IPlayerInterface& player, PlayerKind kind, Bytes block, const Event& stop) {
    constexpr int kRounds = 10;
    constexpr uint32_t kPauseMs = 2;
    for (int round = 0; round < kRounds && !block.empty(); ++round) {
        if (round == 0 ? stop.IsSet() : stop.Wait(kPauseMs)) return;
        const std::optional<size_t> taken = player.InputData(block);
        // A full card takes less; only the software player says so by refusing.
        if (taken ? *taken >= block.size() : kind == PlayerKind::Card) return;
        block = block.subspan(taken.value_or(0));
    }
}

std::optional<ZAFO_DVR_TIME_WORDS> ReadOsdTime(IPlayerInterface& player, int32_t owner) {
    const std::optional<uint32_t> packed = player.GetSpecialData();
    if (!packed) {
        LogError("[%d] GetSpecialData failed", owner);
        return Failure();
    }
    const auto bits = [&](int first, int count) { return *packed >> first & ((1u << count) - 1); };
    return ZAFO_DVR_TIME_WORDS{.dwYear = 2000 + bits(26, 6),
                               .dwMonth = bits(22, 4),
                               .dwDay = bits(17, 5),
                               .dwHour = bits(12, 5),
                               .dwMinute = bits(6, 6),
                               .dwSecond = bits(0, 6)};
}

}  // namespace quorvex
