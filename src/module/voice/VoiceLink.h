// The link of a talk or of one device of the broadcast: its request, its queue and its send thread.
#pragma once

#include <condition_variable>

#include "base/session/SessionLink.h"
#include "module/voice/SendRing.h"

namespace quorvex {

inline constexpr uint32_t kCommandTalk = 0x111030;
inline constexpr uint32_t kCommandOldTalk = 0x30500;
inline constexpr uint32_t kTalkCommandByVersion = 0;

// The word before a frame, but for the broadcast's G.711 frames of double length.
inline constexpr uint32_t kFrameHeaderWord = 1;

struct VoiceLinkTraits {
    size_t ringSize;
    size_t maxFrameSize;
    // For the log.
    const char* module;
    const char* sending;
};

class VoiceLink {
public:
    VoiceLink(CDeviceSession& session, SessionLink& link, const VoiceLinkTraits& traits)
        : m_session(session), m_link(link), m_traits(traits), m_ring(traits.ringSize) {}

    // Returns the command that the device accepted.
    std::optional<uint32_t> Open(uint32_t command, uint32_t channelIndex);

    bool StartSending();
    bool IsSending() const { return m_sending; }

    // Never waits for the device. False only for a frame that is too long.
    bool Queue(uint32_t headerWord, Bytes frame);

    // Closes the link and posts the exception, unless that is done or the session is stopping.
    void Lose();
    void Close();

private:
    void SendLoop();
    std::optional<Bytes> AwaitPacket(MutableBytes buffer);
    bool End();

    CDeviceSession& m_session;
    SessionLink& m_link;
    const VoiceLinkTraits m_traits;
    std::atomic<bool> m_sending = false;

    std::mutex m_lock;
    std::condition_variable m_changed;
    SendRing m_ring;
    bool m_ended = false;
};

}  // namespace quorvex
