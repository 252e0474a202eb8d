#include <mutex>

#include "base/error/LastError.h"
#include "base/sdklog/SdkLog.h"
#include "module/voice/TalkAudio.h"

namespace quorvex {
namespace {

class IntercomTalkAudio : public TalkAudio {
public:
    IntercomTalkAudio(int32_t handle, AudioType type, Handlers handlers)
        : m_handle(handle), m_code(IntercomCodeOf(type)), m_handlers(std::move(handlers)) {}

    bool OpenVoiceAudio() override;
    void CloseVoiceAudio() override;
    void DecodeTalkFrame(Bytes frame) override { m_intercom->InputStreamData(m_ports.play, frame); }
    bool SetVolume(uint16_t level) override;

private:
    bool CreatePorts();
    bool RegisterIntercomCallbacks();

    const int32_t m_handle;
    const IntercomCode m_code;
    const Handlers m_handlers;
    IntercomPorts m_ports;
    std::mutex m_closeLock;  // keeps SetVolume from the interface while that goes
    std::unique_ptr<IntercomInterface> m_intercom;
};

bool IntercomTalkAudio::OpenVoiceAudio() {
    m_intercom = CreateIntercomInterface();
    if (!m_intercom) {
        LogError("[%d] voice create intercom interface failed", m_handle);
        return Failure();
    }
    return CreatePorts() && RegisterIntercomCallbacks() && m_intercom->OpenStream(m_ports.play, m_code) &&
           m_intercom->Start(m_ports);
}

bool IntercomTalkAudio::CreatePorts() {
    const std::optional<SoundCardInfo> cards = m_intercom->GetSoundCardInfo();
    if (!cards) return Failure();
    if (m_intercom->CreateHandles(m_ports, cards->firstUsableCard)) return true;
    LogError("Create Capture Handle Failed! m_iCapPort[%d], m_iPlayPort[%d]", m_ports.capture, m_ports.play);
    return Failure();
}

bool IntercomTalkAudio::RegisterIntercomCallbacks() {
    if (!m_intercom->RegisterOutputDataCallBack(m_ports.capture, m_code, m_handlers.onMicrophoneFrame) ||
        !m_intercom->RegisterCaptureDataCallBack(m_ports.capture, m_handlers.onMicrophonePcm)) {
        LogError("Rigister out data CB Failed! m_iCapPort[%d], Audio Type[%d]", m_ports.capture,
                 static_cast<int>(m_code));
        return Failure();
    }
    if (m_intercom->RegisterDecodeDataCallBack(m_ports.play, m_handlers.onDevicePcm)) return true;
    LogError("Rigister decode data CB Failed! m_iPlayPort[%d]", m_ports.play);
    return Failure();
}

void IntercomTalkAudio::CloseVoiceAudio() {
    std::unique_lock lock(m_closeLock);
    const std::unique_ptr<IntercomInterface> intercom = std::move(m_intercom);
    // The stop waits for callbacks, which may set the volume.
    lock.unlock();
    IntercomPorts ports = m_ports;
    if (!intercom || intercom->Stop(ports)) return;
    LogError("Stop Audio Intercom Failed, Cap Port[%d] m_iPlayPort[%d]", m_ports.capture, m_ports.play);
}

bool IntercomTalkAudio::SetVolume(uint16_t level) {
    const std::lock_guard lock(m_closeLock);
    if (!m_intercom) return Fail(ZAFO_ERR_CALL_ORDER);
    return m_intercom->SetVolume(m_ports.play, level);
}

}  // namespace

std::unique_ptr<TalkAudio> CreateIntercomTalkAudio(int32_t handle, AudioType type,
                                                   TalkAudio::Handlers handlers) {
    return std::make_unique<IntercomTalkAudio>(handle, type, std::move(handlers));
}

}  // namespace quorvex
