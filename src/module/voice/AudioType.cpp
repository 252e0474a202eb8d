#include "module/voice/AudioType.h"

#include <quorvex/codec.h>

#include "base/sdklog/SdkLog.h"
#include "base/session/CommandRunner.h"

namespace quorvex {
namespace {

constexpr uint32_t kCommandAudioType = 0x110044;
constexpr size_t kRequestSize = 36;
constexpr size_t kReplySize = 8;
constexpr size_t kMpegFrameSize = 576;

std::optional<AudioType> Query(const Device& device, Bytes request) {
    uint8_t reply[kReplySize] = {};
    if (!SimpleCommandToDvr(device, kCommandAudioType, request, MutableBytes(reply))) return std::nullopt;
    return AudioTypeOf(reply[0]);
}

}  // namespace

AudioType AudioTypeOf(uint8_t code) {
    switch (code) {
    case ZAFO_AUDIO_G711_MU:
    case ZAFO_AUDIO_G711_A:
    case ZAFO_AUDIO_MPEG:
    case ZAFO_AUDIO_G726: return static_cast<AudioType>(code);
    default: return ZAFO_AUDIO_G722;
    }
}

AudioType GetDeviceAudioType(const Device& device, uint32_t channelIndex) {
    return Query(device, ByteWriter().U32(channelIndex).PadTo(kRequestSize).View()).value_or(ZAFO_AUDIO_G722);
}

AudioType GetCurrentAudioCompress(const Device& device) {
    LogDebug("GetCurrentAudioCompress");
    const std::optional<AudioType> answer = Query(device, {});
    const AudioType type = answer.value_or(ZAFO_AUDIO_G722);
    LogDebug("out GetCurrentAudioCompress %s%d %d", answer ? "" : "fail ", device.UserId(),
             static_cast<int>(type));
    return type;
}

size_t FrameSizeOf(AudioType type) {
    if (IsG711(type)) return ZAFO_G711_FRAME_SIZE;
    if (type == ZAFO_AUDIO_MPEG) return kMpegFrameSize;
    if (type == ZAFO_AUDIO_G726) return ZAFO_G726_FRAME_SIZE;
    return ZAFO_G722_FRAME_SIZE;
}

IntercomCode IntercomCodeOf(AudioType type) {
    switch (type) {
    case ZAFO_AUDIO_G711_MU: return IntercomCode::G711Mu;
    case ZAFO_AUDIO_G711_A: return IntercomCode::G711A;
    case ZAFO_AUDIO_MPEG: return IntercomCode::Mpeg;
    case ZAFO_AUDIO_G726: return IntercomCode::G726;
    default: return IntercomCode::G722;
    }
}

}  // namespace quorvex
