#include "module/vod/VodSession.h"

#include "base/globalcontrol/GlobalCtrl.h"
#include "base/sdklog/SdkLog.h"
#include "jorm/Period.h"
#include "jorm/StackSize.h"
#include "jorm/Wait.h"

namespace quorvex {

std::optional<int32_t> VODStart(const Device& device, const VOD_PARA& request) {
    return CNetVODEngine::CreateWith(
        device.UserId(), [&](CNetVODSession& session) { return session.Start(request); }, device,
        request.type, request.direction, request.window);
}

std::optional<int32_t> VOD3GStart(const VOD_PARA_EX& offer, Socket& socket,
                                  const std::function<bool(int32_t handle)>& accept) {
    // The user ID is the peer's word.
    const std::optional<Device> device = Device::Find(offer.userId);
    if (!device) return Failure();
    std::shared_ptr<CNetVODSession> playback;
    const auto start = [&](CNetVODSession& session) {
        playback = std::static_pointer_cast<CNetVODSession>(session.shared_from_this());
        return session.AwaitDeviceLink(offer);
    };
    const VodType type =
        offer.command.code == kCommandPlayByName.code ? VodType::PlayByName : VodType::PlayByTime;
    const auto handle = CNetVODEngine::CreateWith(offer.userId, start, *device, type);
    if (!handle || !playback->Push().Attach(offer.userId, socket, [&] { return accept(*handle); }))
        return Failure();
    return handle;
}

bool CNetVODSession::Start(const VOD_PARA& request) {
    LogDebug("[CNetVODSession::VODStart] VODStart, session_id=%d", Handle());
    const std::optional<RecordingFacts> facts = LinkToDvr(request);
    if (!facts || !Prepare(*facts, IsByName(m_type) ? 0 : facts->totalSize)) return Failure();
    // Before the first frame can arrive.
    if (IsDownload(m_type) && !m_output.PlayBackSaveData(request.localFile)) return Failure();
    return Listen();
}

bool CNetVODSession::AwaitDeviceLink(const VOD_PARA_EX& offer) {
    LogDebug("[%d] VODStart", Handle());
    if (offer.facts.head.size() > kLongestStreamHead) return Fail(ZAFO_ERR_BAD_DATA);
    if (!Prepare(offer.facts, 0)) return Failure();
    m_heldControls.emplace();
    m_push.Expect(offer.command, [this] { return ReleaseHeldControls() && Listen(); });
    return true;
}

std::optional<RecordingFacts> CNetVODSession::LinkToDvr(const VOD_PARA& request) {
    constexpr size_t kReplyLimit = 512;
    uint8_t answer[kReplyLimit];
    RECV_BUF reply{.buffer = answer};
    if (m_link.Open(request.command, request.body, reply)) {
        LogDebug("[CNetVODSession::LinkToDvr] vod SendCommandWithRecv succ, session_id=%d", Handle());
        return VODParseStartReply(m_type, reply.Body());
    }
    const bool unreached = LastError() == ZAFO_ERR_CONNECT;
    const LastErrorKeeper keeper;
    if (unreached) {
        LogError("[%d] vod OpenCommandConnection failed", Handle());
    } else if (GetDevice().CheckLoggedIn()) {
        const JORM_ADDR_T address = GetDevice().Record().address;
        LogError("[%d] vod link dvr[%s:%d] failed status[%u]", Handle(), JORM_GetAddrString(address).c_str(),
                 JORM_GetAddrPort(address), reply.status);
    }
    return Failure();
}

bool CNetVODSession::Prepare(const RecordingFacts& facts, uint64_t spanSize) {
    m_progress.SetTotals(
        {static_cast<uint32_t>(facts.totalSize), spanSize, facts.totalTime, facts.totalFrames});
    m_output.SaveHead(facts.head);
    return m_type != VodType::PlayByName || m_player.Open(facts.head, m_direction);
}

bool CNetVODSession::Listen() {
    constexpr uint32_t kReceiveBufferFactor = 4;
    if (const LINK_HANDLE link = m_link.Link()) link->EnlargeSocketBuffer(1, kReceiveBufferFactor);
    const bool receiving = m_link.Receive({
        .onFrame = [this](const Frame& frame) { OnFrame(frame); },
        .onViewsEnd = [this] { OnViewsEnd(); },
        .onLost =
            [this](uint32_t error) {
                BreakOff(error == ZAFO_ERR_BAD_DATA ? error : uint32_t{ZAFO_ERR_NONE}, error);
            },
        .onSilence = [this] { return !IsHalted(); },
        .silence = m_type == VodType::PlayExtended ? SilenceKind::ExtendedPlayback : SilenceKind::Playback,
    });
    if (!receiving) return Failure();
    if (StartWorker([this] { CommandThread(); }, StackOf(ThreadKind::SessionCallbackWorker))) return true;
    LogError("[%d] vod create CommandThread failed[syserr: %d]", Handle(), JORM_GetLastError());
    return Failure();
}

bool CNetVODSession::ReleaseHeldControls() {
    const std::lock_guard lock(m_heldLock);
    const std::vector<HeldControl> held = *std::exchange(m_heldControls, std::nullopt);
    for (const HeldControl& control : held) {
        if (!m_link.SendCommand(control.command, control.body)) return Failure();
    }
    return true;
}

// The drain is watched here and not on the link's thread, for which a seek has to wait.
void CNetVODSession::CommandThread() {
    constexpr uint32_t kDrainPollMs = 10;
    std::optional<Deadline> keepAlive(Period(5s));
    while (!IsStopping() && !m_brokenOff && !m_finished) {
        m_wake.Wait(m_draining ? kDrainPollMs : keepAlive->RemainingMs());
        m_wake.Reset();
        if (m_seekWanted.exchange(false) && m_state == State::Seeking && !Seek(m_seekPercent)) {
            m_brokenOff = true;
        }
        if (m_draining && !IsStopping() && m_player.IsDrained()) m_finished = true;
        if (keepAlive->Expired()) {
            SendKeepAlive();
            keepAlive.emplace(Period(5s));
        }
    }
    if (!IsStopping()) {
        m_output.Flush();
        ReportEnd();
    }
    m_link.Close();
}

void CNetVODSession::ReportEnd() {
    if (!m_finished) {
        PostException(ZAFO_EXCEPTION_PLAYBACK, m_sessionError);
        LogError("[%d] vod EXCEPTION_PLAYBACK uid[%d]", Handle(), GetUserID());
    } else if (m_spoilt) {
        LogInfo("[%d] CommandThread vod finish uid[%d]", Handle(), GetUserID());
    }
}

uint32_t CNetVODSession::GetPlayPos() const {
    const bool finished = m_finished;
    if (m_spoilt || m_brokenOff) {
        LogInfo("[%d] not NormalExit finish %d", Handle(), finished);
        if (!finished) return ZAFO_PLAY_POSITION_FAILED;
    }
    return InPlayDirection(finished ? 100 : m_progress.Percent(Handle()));
}

uint32_t CNetVODSession::InPlayDirection(uint32_t percent) const {
    return m_direction == Direction::Reverse ? 100 - percent : percent;
}

void CNetVODSession::SessionStop() {
    LogDebug("[%d] vod SessionStop in", Handle());
    m_wake.Set();
    m_link.Close();
    JoinWorkers();
    if (const auto player = m_player.Get(); player && m_draining && !m_finished) player->ResetSourceBuffer();
    m_player.Close();
    m_output.CloseFile();
}

}  // namespace quorvex
