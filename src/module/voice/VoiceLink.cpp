/*
 * Sends coded audio to one device without making the callers wait for it. Queue puts frames into a
 * ring, and a worker in SendLoop takes them out through AwaitPacket and sends them; the ring and
 * the ended flag are shared under one lock. The link has to be up before StartSending, because the
 * worker treats a failed send as a lost link.
 */
#include "module/voice/VoiceLink.h"

#include <utility>

#include "base/protocol/Versions.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/bytes/ByteWriter.h"

namespace quorvex {

std::optional<uint32_t> VoiceLink::Open(uint32_t command, uint32_t channelIndex) {
    if (command == kTalkCommandByVersion) {
        const Device& device = m_session.GetDevice();
        if (!device.CheckLoggedIn()) return Failure();
        command = device.Facts().version >= kDeviceVersion30 ? kCommandTalk : kCommandOldTalk;
    }
    if (!m_link.Open(command, ByteWriter().U32(channelIndex).View())) return Failure();
    return command;
}

bool VoiceLink::StartSending() {
    const bool started = m_session.StartWorker([this] { SendLoop(); });
    m_sending = started;
    return started;
}

bool VoiceLink::Queue(uint32_t headerWord, Bytes frame) {
    if (frame.size() > m_traits.maxFrameSize) return false;
    const std::lock_guard lock(m_lock);
    m_ring.RingPut(headerWord, frame);
    m_changed.notify_one();
    return true;
}

void VoiceLink::Lose() {
    if (!End()) return;
    m_link.Close();
    m_session.PostException(ZAFO_EXCEPTION_VOICE);
}

void VoiceLink::Close() {
    // Ending first wakes a worker that waits for frames; closing the link then frees one that is
    // inside a send.
    End();
    m_link.Close();
}

// True for the first caller.
bool VoiceLink::End() {
    const std::lock_guard lock(m_lock);
    m_changed.notify_one();
    return !std::exchange(m_ended, true);
}

void VoiceLink::SendLoop() {
    const int32_t handle = m_session.Handle();
    LogInfo("%s [%d] %s audio data thread start!", m_traits.module, handle, m_traits.sending);
    Buffer buffer(SendRing::kHeadSize + m_traits.maxFrameSize);
    while (const std::optional<Bytes> packet = AwaitPacket(buffer)) {
        // No time-out: a device that stalls falls silent, and closing the link ends the send.
        if (m_link.SendAll(*packet)) continue;
        // A send that fails while the session stops is the expected end, so it posts no exception.
        if (m_session.IsStopping()) break;
        LogDebug("%s [%d] %s audio data error!", m_traits.module, handle, m_traits.sending);
        Lose();
    }
    LogInfo("%s [%d] %s audio data thread exit!", m_traits.module, handle, m_traits.sending);
}

std::optional<Bytes> VoiceLink::AwaitPacket(MutableBytes buffer) {
    std::unique_lock lock(m_lock);
    m_changed.wait(lock, [&] { return m_ended || !m_ring.IsEmpty(); });
    // Checked before the ring is read, so frames still queued at the end are dropped.
    if (m_ended) return std::nullopt;
    return m_ring.RingGet(buffer);
}

}  // namespace quorvex
