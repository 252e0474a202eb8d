// Two-way audio with one device.
#pragma once

#include "base/baseengine/BaseModule.h"
#include "base/session/PushStart.h"
#include "module/voice/TalkAudio.h"
#include "module/voice/TalkCallbacks.h"
#include "module/voice/VoiceLink.h"

namespace quorvex {

struct VOICE_TALK_PARA {
    bool localAudio = false;  // else the application supplies and receives the coded audio
    uint32_t command = kTalkCommandByVersion;
    uint32_t channelIndex = 0;
    bool wantsPcm = false;
    ZAFO_VOICE_DATA_CALLBACK callback = nullptr;
    void* user = nullptr;
};

class CVoiceTalkSession : public CDeviceSession {
public:
    explicit CVoiceTalkSession(const Device& device);

    bool Start(const VOICE_TALK_PARA& para);
    // The start of a talk that a device asks for. Nothing is sent until Push() has attached its link.
    bool AwaitDeviceLink(uint32_t command, AudioType type, bool localAudio);
    PushStart& Push() { return m_push; }

    bool PutTalkFrame(Bytes frame);
    bool SetClientVolume(uint16_t level);
    void SetVoiceDataCallBack(bool wantsPcm, ZAFO_VOICE_DATA_CALLBACK callback, void* user) {
        m_callbacks.SetB(wantsPcm, callback, user);
    }

private:
    void SessionStop() override;
    void SetAudioType(AudioType type);
    bool OpenLocalAudio();
    bool StartSending();
    bool Listen();
    void OnMicrophoneFrame(Bytes frame);
    void ProcessTalkAudio(Bytes block);
    void DeliverToApplication(Bytes audio);
    void ReassembleTalkAudio(Bytes audio);

    const bool m_wavePath;
    uint32_t m_command = 0;
    AudioType m_type = ZAFO_AUDIO_G722;
    TalkCallbacks m_callbacks{*this};

    // The receiving thread's own.
    Buffer m_unplayed;
    uint32_t m_silentIntervals = 0;

    SessionLink m_link{*this};
    PushStart m_push{*this, m_link};
    VoiceLink m_voice;
    std::unique_ptr<TalkAudio> m_audio;  // null when the application does the audio
};

using CVoiceTalkEngine = CBaseModule<CVoiceTalkSession, ModuleId::VoiceTalk>;

// The listening server's part in a talk that a device starts: it asks the application and answers the device,
// on the socket that is still its own. False declines, and the session is then gone.
using AcceptVoiceTalk = std::function<bool(int32_t handle)>;

// Takes the socket only once `accept` has returned true. A session that can't start never calls it.
std::optional<int32_t> VoiceTalk3GStart(int32_t userId, uint32_t command, uint8_t audioType, Socket& socket,
                                        const AcceptVoiceTalk& accept);

}  // namespace quorvex
