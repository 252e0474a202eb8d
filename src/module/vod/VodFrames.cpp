// What the device sends on a playback's link. All of it runs on the link's thread.
#include "base/sdklog/SdkLog.h"
#include "module/vod/VodSession.h"

namespace quorvex {
namespace {

constexpr uint32_t kFrameHead = 19;
constexpr uint32_t kFrameData = 20;
constexpr uint32_t kFrameAllFilesEnded = 21;
constexpr uint32_t kFrameData90 = 90;
constexpr uint32_t kFrameData91 = 91;
constexpr uint32_t kFramePosition = 92;
constexpr uint32_t kFrameTotalSize = 93;

}  // namespace

void CNetVODSession::OnFrame(const Frame& frame) {
    switch (frame.code) {
    case kFrameHead: return OnHead(frame.Reader());
    case kFrameData:
    case kFrameData90:
    case kFrameData91: return OnData(frame.payload);
    case kFrameAllFilesEnded: return OnAllFilesEnded();
    case kFramePosition: return OnPosition(frame.Reader());
    case kFrameTotalSize: return OnTotalSize(frame.Reader());
    default: LogError("[%d] vod unknown status[%u]", Handle(), frame.code);
    }
}

void CNetVODSession::OnHead(ByteReader payload) {
    constexpr size_t kHeadSize = 40;
    const uint32_t totalTime = payload.At(4).U32();
    const uint32_t totalFrames = payload.U32();
    const uint32_t headSize = payload.U32();
    const Bytes head = payload.Take(kHeadSize);
    if (headSize != kHeadSize || !payload.Ok()) {
        LogError("[%d] vod header errlen[%u]", Handle(), headSize);
        return BreakOff(ZAFO_ERR_BAD_DATA);
    }
    m_progress.CountHead(head.size(), totalTime, totalFrames);
    if (m_player.Get()) {
        Feed(head);
    } else if (!m_player.Open(head, m_direction)) {
        LogError("[%d] vod EXCEPTION_PLAYBACK Load Library Failed uid[%d]", Handle(), GetUserID());
        return BreakOff(LastError());
    }
    if (!m_output.SaveHead(head) && IsDownload(m_type)) return BreakOff(ZAFO_ERR_WRITE_FILE);
    m_output.DeliverHead();
}

void CNetVODSession::OnData(Bytes data) {
    if (IsLogged(LogLevel::Info)) LogInfo("[%d] vod recv data[%zu]", Handle(), data.size());
    if (!m_output.SaveLent(data) && IsDownload(m_type)) return BreakOff(ZAFO_ERR_WRITE_FILE);
    // A download never has a player.
    if (m_player.MayPlay()) Feed(data);
    // Counted first, since the callback may seek.
    m_progress.CountData(data.size());
    m_output.Deliver(ZAFO_STREAM_DATA, data);
}

// The link may call it from a seek's drain, and during the stop.
void CNetVODSession::OnViewsEnd() {
    if (!m_output.EndViews() && IsDownload(m_type) && !IsStopping()) BreakOff(ZAFO_ERR_WRITE_FILE);
}

void CNetVODSession::Feed(Bytes block) {
    m_player.InputData(block,
                       [this] { return m_seekWanted || m_repositionings > 0 || m_state == State::Paused; });
}

void CNetVODSession::OnPosition(ByteReader payload) {
    if (!IsByName(m_type) && !IsByTime(m_type)) return;
    uint64_t position = payload.U32();
    if (IsByTime(m_type)) position |= uint64_t{payload.U32()} << 32;
    if (!payload.Ok()) return BreakOff(ZAFO_ERR_BAD_DATA);
    m_progress.SetPosition(position);
}

void CNetVODSession::OnTotalSize(ByteReader payload) {
    const uint32_t low = payload.U32();
    const uint32_t high = payload.U32();
    if (!payload.Ok()) return BreakOff(ZAFO_ERR_BAD_DATA);
    m_progress.SetTotalSize(TotalSizeOf(low, high));
}

void CNetVODSession::OnAllFilesEnded() {
    LogDebug("[%d] PLAYBACK_ALLFILEEND", Handle());
    // What waits goes to disk first. A lost head, written when the file opened, shows only here.
    if (!m_output.Flush() && IsDownload(m_type)) return BreakOff(ZAFO_ERR_WRITE_FILE);
    m_link.Mute();
    m_allFilesEnded = true;
    if (m_player.MarkEnd()) {
        // A paused player would never get through what it holds.
        if (m_state == State::Paused) m_player.ResetBuffers();
        m_draining = true;
    } else {
        m_finished = true;
    }
    m_wake.Set();
}

void CNetVODSession::BreakOff(uint32_t sessionError, uint32_t linkStatus) {
    LogError("[CNetVODSession::RecvDataCallBack] session_id=%d, vod error occurred in callback, status=%u",
             Handle(), linkStatus);
    m_link.Mute();
    // What waits is on disk before the end can be seen.
    m_output.Flush();
    m_sessionError = sessionError;
    m_brokenOff = true;
    m_wake.Set();
}

}  // namespace quorvex
