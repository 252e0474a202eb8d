// The microphone, the codecs and the speaker of one talk.
#pragma once

#include "module/voice/AudioType.h"

namespace quorvex {

class TalkAudio {
public:
    // They run on the capturing and playing threads, and can before Open returns.
    struct Handlers {
        std::function<void(Bytes)> onMicrophonePcm;
        std::function<void(Bytes)> onMicrophoneFrame;
        std::function<void(Bytes)> onDevicePcm;
    };

    virtual ~TalkAudio() = default;

    // A failure leaves what was opened for CloseVoiceAudio.
    virtual bool OpenVoiceAudio() = 0;
    // Waits for the handlers.
    virtual void CloseVoiceAudio() = 0;
    // Plays one frame. From one thread, between the two above.
    virtual void DecodeTalkFrame(Bytes frame) = 0;
    // From any thread, at any time.
    virtual bool SetVolume(uint16_t level) = 0;
};

// The system's sound devices with the library's own codecs.
std::unique_ptr<TalkAudio> CreateWaveTalkAudio(int32_t handle, AudioType type, TalkAudio::Handlers handlers);
std::unique_ptr<TalkAudio> CreateIntercomTalkAudio(int32_t handle, AudioType type,
                                                   TalkAudio::Handlers handlers);

}  // namespace quorvex
