// Which of a talk's two callbacks sees which audio. A is that of an older start, and only ever gets coded
// frames. B is that of a newer start or was set later, and gets either those or PCM.
#pragma once

#include <quorvex/voice.h>

#include "base/baseengine/BaseSession.h"
#include "base/baseengine/CallbackSlot.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

class TalkCallbacks {
public:
    explicit TalkCallbacks(CBaseSession& session) : m_session(session) {}

    void SetA(ZAFO_VOICE_DATA_CALLBACK callback, void* user) { m_a.Store(callback, user); }
    // Waits for the calls of the one before.
    void SetB(bool wantsPcm, ZAFO_VOICE_DATA_CALLBACK callback, void* user);
    bool WantsPcm() const { return m_wantsPcm; }

    // Of a talk with local audio.
    void ShowPcm(ZAFO_VOICE_SOURCE source, Bytes pcm) const { CallB(Form::Pcm, source, pcm); }
    void ShowMicrophoneFrame(Bytes frame) const;
    void ShowDeviceFrame(Bytes frame, bool fallBackToA) const;

    // Of a talk without, which has no PCM to offer.
    void DeliverDeviceAudio(Bytes audio) const;

private:
    enum class Form { Frame, Pcm, Any };

    // The form changes together with the callback, which so never sees the other one.
    struct Listener {
        void* user;
        Form form;
    };

    // False when there is no such callback.
    bool CallA(ZAFO_VOICE_SOURCE source, Bytes audio) const;
    bool CallB(Form form, ZAFO_VOICE_SOURCE source, Bytes audio) const;

    CBaseSession& m_session;
    CallbackSlot<ZAFO_VOICE_DATA_CALLBACK> m_a{m_session.Gate()};
    CallbackSlot<ZAFO_VOICE_DATA_CALLBACK, Listener> m_b{m_session.Gate()};
    std::atomic<bool> m_wantsPcm = false;
};

}  // namespace quorvex
