#include "module/voice/TalkCallbacks.h"

namespace quorvex {
namespace {

void Call(ZAFO_VOICE_DATA_CALLBACK callback, int32_t handle, ZAFO_VOICE_SOURCE source, Bytes audio,
          void* user) {
    callback(handle, reinterpret_cast<const char*>(audio.data()), static_cast<uint32_t>(audio.size()), source,
             user);
}

}  // namespace

void TalkCallbacks::SetB(bool wantsPcm, ZAFO_VOICE_DATA_CALLBACK callback, void* user) {
    m_wantsPcm = wantsPcm;
    m_b.Set(callback, {user, wantsPcm ? Form::Pcm : Form::Frame});
}

void TalkCallbacks::ShowMicrophoneFrame(Bytes frame) const {
    if (m_wantsPcm || CallA(ZAFO_VOICE_FROM_MICROPHONE, frame)) return;
    CallB(Form::Frame, ZAFO_VOICE_FROM_MICROPHONE, frame);
}

void TalkCallbacks::ShowDeviceFrame(Bytes frame, bool fallBackToA) const {
    if (!CallB(Form::Frame, ZAFO_VOICE_FROM_DEVICE, frame) && fallBackToA)
        CallA(ZAFO_VOICE_FROM_DEVICE, frame);
}

void TalkCallbacks::DeliverDeviceAudio(Bytes audio) const {
    if (!CallB(Form::Any, ZAFO_VOICE_FROM_DEVICE, audio)) CallA(ZAFO_VOICE_FROM_DEVICE, audio);
}

bool TalkCallbacks::CallA(ZAFO_VOICE_SOURCE source, Bytes audio) const {
    return m_a.Call(
        [&](auto callback, void* user) { Call(callback, m_session.Handle(), source, audio, user); });
}

bool TalkCallbacks::CallB(Form form, ZAFO_VOICE_SOURCE source, Bytes audio) const {
    return m_b.Call([&](auto callback, Listener listener) {
        if (form == Form::Any || form == listener.form)
            Call(callback, m_session.Handle(), source, audio, listener.user);
    });
}

}  // namespace quorvex
