// One playback or download of a recording. VodSession.cpp has its start, its command thread and its stop,
// VodFrames.cpp what the device sends, and VodControls.cpp what the application asks.
#pragma once

#include "base/baseengine/BaseModule.h"
#include "base/session/DeviceSession.h"
#include "base/session/PushStart.h"
#include "module/vod/VodOutput.h"
#include "module/vod/VodPlayer.h"
#include "module/vod/VodProgress.h"

namespace quorvex {

class CNetVODSession : public CDeviceSession {
public:
    CNetVODSession(const Device& device, VodType type, Direction direction = Direction::Forward,
                   ZAFO_HWND window = nullptr)
        : CDeviceSession(device), m_type(type), m_direction(direction), m_player(*this, window) {}

    bool Start(const VOD_PARA& request);
    bool AwaitDeviceLink(const VOD_PARA_EX& offer);
    PushStart& Push() { return m_push; }

    VodOutput& Output() { return m_output; }
    VodPlayer& Player() { return m_player; }
    VodProgress::Totals Totals() const { return m_progress.GetTotals(); }
    uint32_t GetPlayPos() const;

    bool PlayStart(uint32_t offset);
    bool PlayStop();
    bool PlayPause();
    bool PlayRestart();
    bool PlayFast();
    bool PlaySlow();
    bool PlayFrame();
    bool PlayNormal();
    bool SendPlayValue(uint32_t value);
    bool SetPlayPos(uint32_t percent);
    bool SetPlayTime(const ZAFO_DVR_TIME_WORDS& time);
    // The time counts only without a player.
    bool Turn(Direction direction, std::optional<ZAFO_DVR_TIME_WORDS> time);

    bool StopPlayBackSave();
    bool PlayBackCaptureFile(const char* path);
    bool InsertRecordLabel(const ZAFO_DVR_LABEL_RECORD& label, ZAFO_DVR_LABEL_ID& id);

private:
    // The last control.
    enum class State { Idle, Playing, Stopped, Paused, Fast, Slow, Seeking, SingleFrame, Resumed };

    struct HeldControl {
        uint32_t command;
        Buffer body;
    };

    class Repositioning;

    void SessionStop() override;
    std::optional<RecordingFacts> LinkToDvr(const VOD_PARA& request);
    bool Prepare(const RecordingFacts& facts, uint64_t spanSize);
    bool Listen();
    bool ReleaseHeldControls();
    void CommandThread();
    void ReportEnd();

    void OnFrame(const Frame& frame);
    void OnHead(ByteReader payload);
    void OnData(Bytes data);
    void OnViewsEnd();
    void OnPosition(ByteReader payload);
    void OnTotalSize(ByteReader payload);
    void OnAllFilesEnded();
    void Feed(Bytes block);
    void BreakOff(uint32_t sessionError, uint32_t linkStatus = ZAFO_ERR_NONE);

    bool SendControl(uint32_t command, uint32_t value = 0);
    bool SendControlBuffer(uint32_t command, Bytes body);
    bool SendKeepAlive();
    void Enter(State state);
    bool IsHalted() const;
    bool Seek(uint32_t percent);
    bool HasLinkEnded() const { return m_finished || m_brokenOff; }
    uint32_t InPlayDirection(uint32_t percent) const;

    const VodType m_type;
    std::atomic<Direction> m_direction;
    std::atomic<State> m_state = State::Idle;

    std::atomic<bool> m_allFilesEnded = false;
    std::atomic<bool> m_draining = false;  // the player is showing the last of the stream
    std::atomic<bool> m_finished = false;
    std::atomic<bool> m_spoilt = false;  // the stream has a gap, but may go on
    std::atomic<bool> m_brokenOff = false;
    std::atomic<uint32_t> m_sessionError = ZAFO_ERR_NONE;

    Event m_wake;  // for the command thread
    std::atomic<bool> m_seekWanted = false;
    std::atomic<uint32_t> m_seekPercent = 0;
    std::mutex m_repositionLock;
    std::atomic<int> m_repositionings = 0;

    // The application learns a push-mode handle before the device has its answer, which no control may
    // overtake.
    std::mutex m_heldLock;
    std::optional<std::vector<HeldControl>> m_heldControls;

    VodProgress m_progress{m_type};
    VodOutput m_output{*this};
    VodPlayer m_player;
    SessionLink m_link{*this};
    PushStart m_push{*this, m_link};
};

using CNetVODEngine = CBaseModule<CNetVODSession, ModuleId::Vod>;

std::optional<int32_t> VODStart(const Device& device, const VOD_PARA& request);

// A playback on a link that a push-mode device opened. `accept` is an AcceptLink that first offers the handle
// to the application, which may use it at once. After a failure no session is left.
std::optional<int32_t> VOD3GStart(const VOD_PARA_EX& offer, Socket& socket,
                                  const std::function<bool(int32_t handle)>& accept);

}  // namespace quorvex
