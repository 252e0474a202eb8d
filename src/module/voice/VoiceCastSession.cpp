#include "module/voice/VoiceCastSession.h"

#include <array>

#include "base/sdklog/SdkLog.h"

namespace quorvex {
namespace {

constexpr VoiceLinkTraits kTraits{
    .ringSize = 5800, .maxFrameSize = 576, .module = "Voicecast", .sending = "send"};

struct Listener {
    VoiceLink* link = nullptr;
    IntercomCode coding{};
};

// The started sessions, by handle.
struct Audience {
    std::mutex lock;
    std::array<Listener, CVoiceCastEngine::kMaxSessions> listeners;
};

Audience& TheAudience() {
    static auto& audience = *new Audience;
    return audience;
}

void SetListener(int32_t handle, Listener listener) {
    const std::lock_guard lock(TheAudience().lock);
    TheAudience().listeners[static_cast<size_t>(handle)] = listener;
}

}  // namespace

CVoiceCastSession::CVoiceCastSession(const Device& device)
    : CDeviceSession(device), m_voice(*this, m_link, kTraits) {}

bool CVoiceCastSession::Start(uint32_t command, uint32_t channelIndex) {
    const AudioType type = GetDeviceAudioType(GetDevice(), channelIndex);
    if (!m_voice.Open(command, channelIndex)) return Failure();
    if (!m_voice.StartSending()) {
        LogError("Voicecast [%d] audio cast create AudioCastThread failed[syserr: %d]", Handle(),
                 JORM_GetLastError());
        return Failure();
    }
    if (!Listen()) return Failure();
    SetListener(Handle(), {&m_voice, IntercomCodeOf(type)});
    return true;
}

void CVoiceCastSession::SessionStop() {
    SetListener(Handle(), {});
    m_voice.Close();
}

// What the device sends only shows that it is there.
bool CVoiceCastSession::Listen() {
    const auto onLost = [this](uint32_t error) {
        if (error != ZAFO_ERR_RECEIVE_TIMEOUT) LogDebug("Voicecast [%d] recv error!", Handle());
        m_voice.Lose();
    };
    const auto onSilence = [this] {
        ++m_silentIntervals;
        LogDebug("Voicecast [%d] recv timeout [%u]!", Handle(), m_silentIntervals);
        return true;
    };
    return m_link.Receive(
        {.onData = [this](Bytes) { m_silentIntervals = 0; }, .onLost = onLost, .onSilence = onSilence});
}

void CastQueueFrame(IntercomCode coding, uint32_t headerWord, Bytes frame) {
    const std::lock_guard lock(TheAudience().lock);
    for (const Listener& listener : TheAudience().listeners) {
        if (listener.link && listener.coding == coding) listener.link->Queue(headerWord, frame);
    }
}

}  // namespace quorvex
