// The commands that ask a registered device for a session. The link that it then opens begins with the same.
#pragma once

#include <cstdint>

#include "base/protocol/LinkParam.h"

namespace quorvex {

constexpr uint32_t kPushPreviewTcp = 0x30000;
constexpr uint32_t kPushPreviewUdp = 0x30001;
constexpr uint32_t kPushPlayByName = 0x30101;
constexpr uint32_t kPushPlayByTime = 0x30102;
constexpr uint32_t kPushVoice = 0x30500;
constexpr uint32_t kPushVoiceV30 = 0x111030;

// The link that a registered device keeps open. Its push packets are cut by the session itself when the
// queue's workers receive them. Its silence counts as the checks' does.
constexpr LinkCommand kCommandRegistrationLink{
    0x111FFF, {.receiver = Receiver::SharedWorkers, .framing = Framing::PushPackets, .reportsSilence = true}};

// From this header version on, the playback commands carry a request identifier.
constexpr uint8_t kVersionWithRequestId = 2;

}  // namespace quorvex
