#include <array>

#include "base/sdklog/SdkLog.h"
#include "module/voice/CastCapture.h"
#include "module/voice/VoiceCastSession.h"

namespace quorvex {
namespace {

// The library codes a port in one way only, so each coding has a pair of its own.
constexpr std::array kCodings = {IntercomCode::G711A, IntercomCode::G711Mu, IntercomCode::G722,
                                 IntercomCode::G726,  IntercomCode::Mpeg,   IntercomCode::Aac};

class IntercomCast : public CastCapture {
public:
    bool Start(const Observer& observer) {
        m_intercom = CreateIntercomInterface();
        return m_intercom && CreatePorts() && RegisterCallbacks(observer) && StartPorts();
    }

private:
    bool CreatePorts();
    bool RegisterCallbacks(const Observer& observer);
    bool StartPorts();

    std::array<IntercomPorts, kCodings.size()> m_ports;
    std::unique_ptr<IntercomInterface> m_intercom;  // stops and releases the ports when it goes
};

bool IntercomCast::CreatePorts() {
    const std::optional<SoundCardInfo> cards = m_intercom->GetSoundCardInfo();
    if (!cards) return Failure();
    for (size_t i = 0; i < kCodings.size(); ++i) {
        if (m_intercom->CreateHandles(m_ports[i], cards->firstUsableCard)) continue;
        LogError("Create Capture Handle Failed! m_iCapPort[%d], m_iPlayPort[%d],i[%d]", m_ports[i].capture,
                 m_ports[i].play, static_cast<int>(i));
    }
    return true;
}

bool IntercomCast::RegisterCallbacks(const Observer& observer) {
    for (size_t i = 0; i < kCodings.size(); ++i) {
        const int32_t port = m_ports[i].capture;
        const IntercomCode coding = kCodings[i];
        const auto onFrame = [observer, coding](Bytes frame) {
            if (observer(frame)) CastQueueFrame(coding, kFrameHeaderWord, frame);
        };
        if (m_intercom->RegisterOutputDataCallBack(port, coding, onFrame)) continue;
        LogError("Rigister out data CB Failed! m_iCapPort[%d], Audio Type[%d], error[%d]", port,
                 static_cast<int>(coding), m_intercom->LibraryError(port));
        return Failure();
    }
    return true;
}

// One coding is enough.
bool IntercomCast::StartPorts() {
    bool capturing = false;
    for (size_t i = 0; i < kCodings.size(); ++i) {
        m_intercom->OpenStream(m_ports[i].play, kCodings[i]);
        m_intercom->Start(m_ports[i]);
        capturing = capturing || m_intercom->IsCapturing(m_ports[i].capture);
    }
    return capturing;
}

}  // namespace

std::unique_ptr<CastCapture> StartIntercomCast(const CastCapture::Observer& observer) {
    auto capture = std::make_unique<IntercomCast>();
    if (!capture->Start(observer)) return Failure();
    return capture;
}

}  // namespace quorvex
