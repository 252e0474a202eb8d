// The controls of a playback. Most are both a command to the device, which gets no reply, and a call to the
// player.
#include "base/protocol/Versions.h"
#include "base/sdklog/SdkLog.h"
#include "base/usercontrol/User.h"
#include "base/wire/DeviceRequest.h"
#include "jorm/System.h"
#include "module/vod/RecordingRecords.h"
#include "module/vod/VodSession.h"

namespace quorvex {
namespace {

constexpr uint32_t kStart = 0x30103;
constexpr uint32_t kStop = 0x30104;
constexpr uint32_t kGoToPercent = 0x30105;
constexpr uint32_t kPause = 0x30107;
constexpr uint32_t kResume = 0x30108;
constexpr uint32_t kKeepAlive = 0x30109;
constexpr uint32_t kGoToTime = 0x30120;
constexpr uint32_t kValue = 0x30122;
constexpr uint32_t kTurnForward = 0x30125;
constexpr uint32_t kTurnReverse = 0x30126;
constexpr uint32_t kGetLabelID = 0x111154;
constexpr uint32_t kInsertLabel = 0x111156;

// The login's facts of now: a login again may have brought a newer version.
bool RequireVersion(const Device& login, uint32_t version) {
    if (!login.CheckLoggedIn()) return Failure();
    return login.Login().Facts().version >= version || Fail(ZAFO_ERR_UNSUPPORTED);
}

void VODConvertLabel(OnWire<112> wire, ZAFO_DVR_LABEL_RECORD& label) {
    wire.SizeWord(label, kUncheckedHead);
    wire.At(4, label.struTime);
    wire.At(28, label.byField28);
    wire.Raw(32, label.sName);
}

void ConvertLabelReply(OnWire<72> wire, ZAFO_DVR_LABEL_ID& id) {
    wire.At(0, id, ConvertRecordLabelID);
}

}  // namespace

// Holds the delivery back while the device moves to another place. They are counted, not locked against each
// other: one waits for the data callback, which may start another.
class CNetVODSession::Repositioning {
public:
    explicit Repositioning(CNetVODSession& session) : m_session(session) {
        {
            const std::lock_guard lock(m_session.m_repositionLock);
            ++m_session.m_repositionings;
        }
        m_session.m_link.Pause();
    }
    Repositioning(const Repositioning&) = delete;
    Repositioning& operator=(const Repositioning&) = delete;
    ~Repositioning() {
        const std::lock_guard lock(m_session.m_repositionLock);
        if (--m_session.m_repositionings == 0) m_session.m_link.Resume();
    }

    // Pauses the device and drops what it has sent from the old place.
    bool DropStream() const {
        m_session.SendControl(kPause);
        const LINK_HANDLE link = m_session.m_link.Link();
        if (!link || link->AbandonDataInSocketBuffer()) return true;
        m_session.m_spoilt = true;
        return Failure();
    }

private:
    CNetVODSession& m_session;
};

bool CNetVODSession::SendControl(uint32_t command, uint32_t value) {
    return SendControlBuffer(command, ByteWriter().U32(value).View());
}

bool CNetVODSession::SendControlBuffer(uint32_t command, Bytes body) {
    std::unique_lock lock(m_heldLock);
    if (m_heldControls) {
        m_heldControls->push_back({command, Buffer(body.begin(), body.end())});
        return true;
    }
    lock.unlock();
    return m_link.SendCommand(command, body);
}

bool CNetVODSession::SendKeepAlive() {
    return SendControl(kKeepAlive);
}

bool CNetVODSession::IsHalted() const {
    const State state = m_state;
    return state == State::Paused || state == State::SingleFrame;
}

void CNetVODSession::Enter(State state) {
    if (m_state.exchange(state) == State::Paused) SendControl(kResume);
}

bool CNetVODSession::PlayStart(uint32_t offset) {
    if (offset != 0 && !RequireVersion(GetDevice(), kDeviceVersion30)) return Failure();
    m_state = State::Playing;
    m_progress.SetBytesSinceBase(offset);
    m_allFilesEnded = false;
    return SendControl(kStart, offset);
}

bool CNetVODSession::PlayStop() {
    m_state = State::Stopped;
    return SendControl(kStop);
}

bool CNetVODSession::PlayPause() {
    if (m_state.exchange(State::Paused) == State::Paused) return true;
    LogDebug("[%d]VOD_PAUSE", Handle());
    if (const auto player = m_player.Get()) player->Pause();
    return SendControl(kPause);
}

bool CNetVODSession::PlayRestart() {
    m_state = State::Resumed;
    if (const auto player = m_player.Get()) player->Resume();
    return SendControl(kResume);
}

bool CNetVODSession::PlayFast() {
    Enter(State::Fast);
    return m_player.Fast();
}

bool CNetVODSession::PlaySlow() {
    Enter(State::Slow);
    return m_player.Slow();
}

bool CNetVODSession::PlayFrame() {
    Enter(State::SingleFrame);
    return m_player.OneByOne();
}

bool CNetVODSession::PlayNormal() {
    Enter(State::Playing);
    return m_player.Play(m_direction);
}

bool CNetVODSession::SendPlayValue(uint32_t value) {
    return SendControl(kValue, value);
}

bool CNetVODSession::SetPlayPos(uint32_t percent) {
    if (percent > 100) return Fail(ZAFO_ERR_PARAMETER);
    m_state = State::Seeking;
    m_progress.Rebase(InPlayDirection(percent));
    m_seekPercent = percent;
    m_seekWanted = true;
    m_wake.Set();
    return true;
}

bool CNetVODSession::Seek(uint32_t percent) {
    const Repositioning jump(*this);
    if (!jump.DropStream()) {
        LogError("[%d] CommandAbandonDataInSocketBuffer failed", Handle());
        return Failure();
    }
    LogInfo("[%d] vod set new pos[%u]", Handle(), InPlayDirection(percent));
    // Again, for what arrived since the request.
    m_progress.Rebase(InPlayDirection(percent));
    SendControl(kGoToPercent, percent);
    SendControl(kResume);
    m_player.ResetBuffers();
    if (const auto player = m_player.Get(); player && m_direction == Direction::Reverse)
        player->SetPlayedTimeEx(0);
    return true;
}

bool CNetVODSession::SetPlayTime(const ZAFO_DVR_TIME_WORDS& time) {
    if (!RequireVersion(GetDevice(), kDeviceVersion40)) return Failure();
    if (HasLinkEnded()) return true;
    const Repositioning jump(*this);
    if (!jump.DropStream()) {
        LogError("[%d] vod set time release buffer failed", Handle());
        return Failure();
    }
    LogDebug("[%d] vod set Time: %4u-%2u-%2u %2u:%2u:%2u", Handle(), time.dwYear, time.dwMonth, time.dwDay,
             time.dwHour, time.dwMinute, time.dwSecond);
    SendControlBuffer(kGoToTime, TimeOnWire(time));
    m_player.ResetBuffers();
    m_progress.SetBytesSinceBase(0);
    SendControl(kResume);
    return true;
}

bool CNetVODSession::Turn(Direction direction, std::optional<ZAFO_DVR_TIME_WORDS> time) {
    if (m_direction == direction) return Fail(ZAFO_ERR_CALL_ORDER);
    if (m_allFilesEnded) return Fail(ZAFO_ERR_SOCKET_CLOSED);
    if (const auto player = m_player.Get()) {
        player->Pause();
        time = m_player.OsdTime();
        if (!time) return Failure();
    }
    if (!time) return Fail(ZAFO_ERR_PARAMETER);
    if (HasLinkEnded()) return true;

    const Repositioning jump(*this);
    if (!jump.DropStream()) {
        LogError("[%d] vod set time release buffer failed", Handle());
        return Failure();
    }
    const bool forward = direction == Direction::Forward;
    SendControlBuffer(forward ? kTurnForward : kTurnReverse, TimeOnWire(*time));
    m_player.Play(direction);
    m_direction = direction;
    m_output.Deliver(forward ? ZAFO_STREAM_NOW_FORWARD : ZAFO_STREAM_NOW_REVERSE);
    SendControl(kResume);
    return true;
}

bool CNetVODSession::StopPlayBackSave() {
    if (m_output.CloseFile()) return true;
    if (IsDownload(m_type)) return FailWithoutNewError(NoNewError::DownloadFileClosed);
    return Fail(ZAFO_ERR_CALL_ORDER);
}

bool CNetVODSession::PlayBackCaptureFile(const char* path) {
    if (!CheckFileName(path)) return Failure();
    if (IsHalted()) return Fail(ZAFO_ERR_CALL_ORDER);
    return m_player.CaptureNextPicture(path);
}

// The label goes on the playback's link, where nothing is answered; a token ties it to the question for its
// ID.
bool CNetVODSession::InsertRecordLabel(const ZAFO_DVR_LABEL_RECORD& label, ZAFO_DVR_LABEL_ID& id) {
    constexpr size_t kQuestionSize = 36;
    const std::optional<Uuid> token = JORM_GetUUID();
    if (!token) return Fail(ZAFO_ERR_OUT_OF_RESOURCES);
    const std::optional<Buffer> record = ToWire(VODConvertLabel, label);
    return record &&
           SendControlBuffer(kInsertLabel, ByteWriter().Append(BytesOf(*token)).Append(*record).View()) &&
           DeviceRequest(GetDevice(), kGetLabelID)
               .Append(ByteWriter().Append(BytesOf(*token)).PadTo(kQuestionSize).View())
               .Read(ConvertLabelReply, &id, ShortReply::ZeroFilled);
}

}  // namespace quorvex
