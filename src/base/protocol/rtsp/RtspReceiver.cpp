#include "base/protocol/rtsp/RtspReceiver.h"

#include <algorithm>
#include <cinttypes>
#include <cstdlib>

#include "base/companion/FunctionTable.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/Period.h"
#include "jorm/bytes/ByteReader.h"

namespace quorvex {
namespace {

constexpr int32_t kDescribeMessage = 1;
constexpr int32_t kSsrcMessage = 11;
constexpr int32_t kHeartbeatTimeoutMessage = 62;
constexpr int32_t kIgnoredMessages[] = {21, 22, 23, 31, 41, 51, 61, 71, 91};

constexpr size_t kHeaderTextOffset = 8;
constexpr size_t kSsrcOffset = 8;
constexpr auto kHoldLimit = 5s;

// Devices write upper case; anything else counts as 0.
int Nibble(char digit) {
    if (digit >= '0' && digit <= '9') return digit - '0';
    return digit >= 'A' && digit <= 'F' ? digit - 'A' + 10 : 0;
}

std::optional<RtspReceiver::StreamHeader> ConvertStrToStreamHeader(const char* text) {
    RtspReceiver::StreamHeader header;
    for (uint8_t& byte : header) {
        if (text[0] == '\0' || text[1] == '\0') return std::nullopt;
        byte = static_cast<uint8_t>(Nibble(text[0]) << 4 | Nibble(text[1]));
        text += 2;
    }
    return header;
}

}  // namespace

RtspReceiver::RtspReceiver(int32_t session, TransportMode mode)
    : m_session(session),
      m_mode(mode),
      m_gate(std::chrono::milliseconds(Period(kHoldLimit))),
      m_deframer(RtpDeframer::Markers::Private, session) {
    m_gate.Pause();
}

void RtspReceiver::OnData(Bytes block) {
    // Taken outside the gate, so that a callback that closes the link never waits for a thread behind it.
    const std::lock_guard lock(m_dataMutex);
    const PauseGate::Pass pass(m_gate);
    if (!pass || !PassesFilter(block)) return;
    if (m_mode != TransportMode::PrivateTcp) return Deliver(block, ZAFO_ERR_NONE);
    m_deframer.ProcTcpData(block, [this](Bytes packet) { Deliver(packet, ZAFO_ERR_NONE); });
}

int32_t RtspReceiver::OnMessage(int32_t message, const char* data) {
    switch (message) {
    case kDescribeMessage: return OnDescribe(data) ? 0 : -1;
    case kSsrcMessage: return OnSsrc(data) ? 0 : -1;
    case kHeartbeatTimeoutMessage: OnHeartbeatTimeout(); return 0;
    default: return std::ranges::count(kIgnoredMessages, message) > 0 ? 0 : -1;
    }
}

std::optional<RtspReceiver::StreamHeader> RtspReceiver::WaitForHeader(uint32_t timeoutMs,
                                                                      const Event* cancel) {
    if (!cancel) {
        m_headerOrStop.Wait(timeoutMs);
    } else if (!m_headerOrStop.IsSet()) {
        // A socket wait is the one kind that a second event can interrupt.
        WaitForSocket(m_headerOrStop.PollHandle(), SocketReady::Readable, timeoutMs, cancel);
    }
    if (m_gate.IsClosed() || (cancel && cancel->IsSet())) return Fail(ZAFO_ERR_SOCKET_CLOSED);
    const std::lock_guard lock(m_mutex);
    if (!m_header) return Fail(ZAFO_ERR_RECEIVE_TIMEOUT);
    return m_header;
}

void RtspReceiver::SetCallback(DATA_CALLBACK callback) {
    auto shared = callback ? std::make_shared<const DATA_CALLBACK>(std::move(callback)) : nullptr;
    const std::lock_guard lock(m_mutex);
    m_callback.swap(shared);
}

void RtspReceiver::Stop() {
    m_gate.Close();
    m_headerOrStop.Set();
}

bool RtspReceiver::OnDescribe(const char* data) {
    if (!data) {
        LogError("[%d] rtsp proc_describe pSDPInfo = NULL, failed", m_session);
        return false;
    }
    const auto header = ConvertStrToStreamHeader(data + kHeaderTextOffset);
    if (!header) {
        LogError("[%d] proc_describe ConvertStrToStreamHeader fail", m_session);
        return false;
    }
    LogDebug("[%d]rtsp this[%" PRIxPTR "] proc_describe write header", m_session, AddressOf(this));
    const std::lock_guard lock(m_mutex);
    m_header = header;
    m_headerOrStop.Set();
    return true;
}

bool RtspReceiver::OnSsrc(const char* text) {
    if (!text) return false;
    const auto ssrc = static_cast<uint32_t>(std::strtoull(text, nullptr, 16));
    const std::lock_guard lock(m_mutex);
    if (m_firstSsrc) {
        m_secondSsrc = ssrc;
    } else {
        m_firstSsrc = ssrc;
    }
    return true;
}

void RtspReceiver::OnHeartbeatTimeout() {
    try {
        if (const PauseGate::Pass pass(m_gate); pass) Deliver({}, ZAFO_ERR_SOCKET_CLOSED);
    } catch (...) {
        LogError("[%d] rtsp proc_heartbeat_timeout pRtsp->SetReConnect Exception[syserr: %d]", m_session,
                 JORM_GetLastError());
    }
}

// A multicast group may carry other senders' streams too.
bool RtspReceiver::PassesFilter(Bytes block) {
    if (m_mode != TransportMode::Multicast) return true;
    ByteReader reader(block);
    const uint32_t ssrc = reader.At(kSsrcOffset).U32();
    const std::lock_guard lock(m_mutex);
    return !m_firstSsrc || (reader.Ok() && (ssrc == m_firstSsrc || ssrc == m_secondSsrc));
}

void RtspReceiver::Deliver(Bytes data, uint32_t error) {
    if (!m_enabled || m_gate.IsClosed()) return;
    std::unique_lock lock(m_mutex);
    const auto callback = m_callback;
    lock.unlock();
    if (callback && !(*callback)(data, error)) Stop();
}

}  // namespace quorvex
