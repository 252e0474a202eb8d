// One device of the broadcast.
#pragma once

#include "base/baseengine/BaseModule.h"
#include "module/voice/AudioType.h"
#include "module/voice/VoiceLink.h"

namespace quorvex {

class CVoiceCastSession : public CDeviceSession {
public:
    explicit CVoiceCastSession(const Device& device);

    bool Start(uint32_t command, uint32_t channelIndex);

private:
    void SessionStop() override;
    bool Listen();

    uint32_t m_silentIntervals = 0;  // the receiving thread's own
    SessionLink m_link{*this};
    VoiceLink m_voice;
};

using CVoiceCastEngine = CBaseModule<CVoiceCastSession, ModuleId::VoiceCast>;

// Queues the frame for every device that takes this coding. It neither allocates nor waits for a device.
void CastQueueFrame(IntercomCode coding, uint32_t headerWord, Bytes frame);

}  // namespace quorvex
