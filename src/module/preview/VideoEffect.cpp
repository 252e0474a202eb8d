#include "module/preview/VideoEffect.h"

#include <algorithm>

#include "base/error/LastError.h"
#include "base/session/CommandRunner.h"

namespace quorvex {
namespace {

constexpr uint32_t kCommandGetVideoEffect = 0x30007;
constexpr uint32_t kCommandSetVideoEffect = 0x30008;

constexpr std::array<uint8_t, 10> EFFECT_LEVEL_TABLE{0, 25, 50, 75, 100, 128, 160, 192, 224, 255};

uint32_t LevelOf(uint8_t byte) {
    const auto first = EFFECT_LEVEL_TABLE.begin();
    return static_cast<uint32_t>(std::upper_bound(first, EFFECT_LEVEL_TABLE.end(), byte) - first);
}

uint8_t ByteOf(uint32_t level) {
    return EFFECT_LEVEL_TABLE[std::clamp<size_t>(level, 1, EFFECT_LEVEL_TABLE.size()) - 1];
}

}  // namespace

std::optional<EffectLevels> GetVideoEffect(const Device& device, int32_t channel) {
    uint8_t bytes[4]{};
    const auto length =
        SimpleCommandToDvr(device, kCommandGetVideoEffect, ByteWriter().I32(channel).View(), bytes);
    if (!length) return Failure();
    if (*length != sizeof bytes) return Fail(ZAFO_ERR_VERSION_MISMATCH);
    return EffectLevels{LevelOf(bytes[0]), LevelOf(bytes[1]), LevelOf(bytes[2]), LevelOf(bytes[3])};
}

bool SetVideoEffect(const Device& device, int32_t channel, const EffectLevels& levels) {
    ByteWriter body;
    body.I32(channel);
    for (const uint32_t level : levels) {
        body.U8(ByteOf(level));
    }
    return SimpleCommandToDvr(device, kCommandSetVideoEffect, body.View());
}

}  // namespace quorvex
