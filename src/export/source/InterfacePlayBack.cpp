#include "export/ExportFrame.h"
#include "module/player/PlayerSteps.h"
#include "module/vod/VodSession.h"

using namespace quorvex;

namespace {

// build(device) checks the application's arguments.
template <typename BuildRequest>
int32_t StartCall(int32_t userId, BuildRequest build) {
    return DeviceCall(userId, [&](Device& device) -> std::optional<int32_t> {
        const std::optional<VOD_PARA> request = build(device);
        if (!request) return Failure();
        return VODStart(device, *request);
    });
}

int32_t StartSpan(int32_t userId, const ZAFO_DVR_TIME_SPAN_COND* condition, const VodTarget& target,
                  Direction direction) {
    return StartCall(userId, [&](const Device&) -> std::optional<VOD_PARA> {
        if (!Required(condition)) return Failure();
        return RequestByTime(
            {condition->dwChannel, &condition->struStartTime, &condition->struStopTime, condition->byOption1},
            target, direction);
    });
}

VodSpan Span(int32_t channel, const ZAFO_DVR_TIME_WORDS* start, const ZAFO_DVR_TIME_WORDS* stop) {
    return {static_cast<uint32_t>(channel), start, stop};
}

template <typename Body>
auto PlaybackCall(int32_t handle, Body body) {
    return SessionCall<CNetVODEngine>(handle, body);
}

}  // namespace

int32_t ZAFO_CALL ZAFO_DVR_PlayBackByName(int32_t lUserID, const char* sName, ZAFO_HWND hWindow) {
    return StartCall(lUserID, [&](const Device& device) {
        return RequestByName(device, sName, VodTarget::Window(hWindow));
    });
}

int32_t ZAFO_CALL ZAFO_DVR_PlayBackReverseByName(int32_t lUserID, const char* sName, ZAFO_HWND hWindow) {
    return StartCall(lUserID, [&](const Device& device) {
        return RequestByName(device, sName, VodTarget::Window(hWindow), Direction::Reverse);
    });
}

int32_t ZAFO_CALL ZAFO_DVR_PlayBackByTime(int32_t lUserID, int32_t lChannel,
                                          const ZAFO_DVR_TIME_WORDS* pStart, const ZAFO_DVR_TIME_WORDS* pStop,
                                          ZAFO_HWND hWindow) {
    return StartCall(lUserID, [&](const Device&) {
        return RequestByTime(Span(lChannel, pStart, pStop), VodTarget::Window(hWindow));
    });
}

int32_t ZAFO_CALL ZAFO_DVR_PlayBackReverseByTime_V40(int32_t lUserID, ZAFO_HWND hWindow,
                                                     const ZAFO_DVR_TIME_SPAN_COND* pCond) {
    return StartSpan(lUserID, pCond, VodTarget::Window(hWindow), Direction::Reverse);
}

int32_t ZAFO_CALL ZAFO_DVR_PlayBackByTime_V40(int32_t lUserID, const ZAFO_DVR_STREAM_PLAY_COND* pCond) {
    return StartCall(lUserID,
                     [&](const Device&) { return Required(pCond) ? RequestByStream(*pCond) : std::nullopt; });
}

int32_t ZAFO_CALL ZAFO_DVR_PlayBackByTime_PCNVR(int32_t lUserID, const ZAFO_DVR_PCNVR_PLAY_COND* pCond) {
    return StartCall(lUserID, [&](const Device&) {
        return Required(pCond) ? RequestThroughRecorder(*pCond) : std::nullopt;
    });
}

int32_t ZAFO_CALL ZAFO_DVR_PlayBackByTime_NEW(int32_t lUserID, int32_t lChannel,
                                              const ZAFO_DVR_TIME_WORDS* pStart,
                                              const ZAFO_DVR_TIME_WORDS* pStop, uint32_t dwExtra1,
                                              uint32_t dwExtra2, ZAFO_HWND hWindow) {
    return StartCall(lUserID, [&](const Device&) {
        return RequestExtended(Span(lChannel, pStart, pStop), dwExtra1, dwExtra2, hWindow);
    });
}

int32_t ZAFO_CALL ZAFO_DVR_GetFileByName(int32_t lUserID, const char* sName, const char* sLocalFile) {
    return StartCall(lUserID, [&](const Device& device) {
        return RequestByName(device, sName, VodTarget::Download(sLocalFile));
    });
}

int32_t ZAFO_CALL ZAFO_DVR_GetFileByTime(int32_t lUserID, int32_t lChannel, const ZAFO_DVR_TIME_WORDS* pStart,
                                         const ZAFO_DVR_TIME_WORDS* pStop, const char* sLocalFile) {
    return StartCall(lUserID, [&](const Device&) {
        return RequestByTime(Span(lChannel, pStart, pStop), VodTarget::Download(sLocalFile));
    });
}

int32_t ZAFO_CALL ZAFO_DVR_GetFileByTime_V40(int32_t lUserID, const char* sLocalFile,
                                             const ZAFO_DVR_TIME_SPAN_COND* pCond) {
    return StartSpan(lUserID, pCond, VodTarget::Download(sLocalFile), Direction::Forward);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopPlayBack(int32_t lHandle) {
    return LibraryCall([&] { return CNetVODEngine::Stop(lHandle); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopGetFile(int32_t lHandle) {
    return LibraryCall([&] {
        return CNetVODEngine::With(lHandle, &CNetVODSession::StopPlayBackSave) &&
               CNetVODEngine::Stop(lHandle);
    });
}

int32_t ZAFO_CALL ZAFO_DVR_GetPlayBackPos(int32_t lHandle) {
    return PlaybackCall(
        lHandle, [](auto& session) { return std::optional(static_cast<int32_t>(session.GetPlayPos())); });
}

int32_t ZAFO_CALL ZAFO_DVR_GetDownloadPos(int32_t lHandle) {
    return ZAFO_DVR_GetPlayBackPos(lHandle);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InsertRecordLabel(int32_t lHandle, const ZAFO_DVR_LABEL_RECORD* pLabel,
                                               ZAFO_DVR_LABEL_ID* pID) {
    return LibraryCall([&] {
        return Required(pLabel, pID) && CNetVODEngine::With(lHandle, [&](auto& session) {
                   return session.InsertRecordLabel(*pLabel, *pID);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPlayDataCallBack(int32_t lHandle, ZAFO_PLAY_DATA_CALLBACK cbData,
                                                 void* pUser) {
    return PlaybackCall(lHandle, [&](auto& session) {
        session.Output().SetPlayDataCallBack(VodOutput::Slot::First, cbData, pUser);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPlayDataCallBack_V40(int32_t lHandle, ZAFO_PLAY_DATA_CALLBACK cbData,
                                                     void* pUser) {
    return PlaybackCall(lHandle, [&](auto& session) {
        session.Output().SetPlayDataCallBack(VodOutput::Slot::Second, cbData, pUser);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PlayBackSaveData(int32_t lHandle, const char* sLocalFile) {
    return PlaybackCall(lHandle, [&](auto& session) {
        return Required(sLocalFile) && session.Output().PlayBackSaveData(sLocalFile);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopPlayBackSave(int32_t lHandle) {
    return PlaybackCall(lHandle, &CNetVODSession::StopPlayBackSave);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_RigisterPlayBackDrawFun(int32_t lHandle, ZAFO_DRAW_CALLBACK cbDraw,
                                                     void* pUser) {
    return PlaybackCall(lHandle,
                        [&](auto& session) { return session.Player().RigisterDrawFun(cbDraw, pUser); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PlayBackCaptureFile(int32_t lHandle, const char* sLocalFile) {
    return PlaybackCall(lHandle, [&](auto& session) { return session.PlayBackCaptureFile(sLocalFile); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CapturePlaybackPictureBlock(int32_t lHandle, const char* sLocalFile, uint32_t) {
    return PlaybackCall(lHandle, [&](auto& session) {
        const auto player = session.Player().Require();
        return player && Required(sLocalFile) && CaptureShownPicture(*player, sLocalFile, lHandle);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPlayBackOsdTime(int32_t lHandle, ZAFO_DVR_TIME_WORDS* pTime) {
    return PlaybackCall(lHandle, [&](auto& session) {
        const auto time = Required(pTime) ? session.Player().OsdTime() : std::nullopt;
        return time && Answer(pTime, *time);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_RefreshPlay(int32_t lHandle) {
    return PlaybackCall(lHandle, [](auto& session) {
        const auto player = session.Player().Require();
        return player && Succeeded(player->RefreshPlay());
    });
}

int32_t ZAFO_CALL ZAFO_DVR_GetPlayBackPlayerIndex(int32_t lHandle) {
    return PlaybackCall(lHandle, [](auto& session) {
        const auto player = session.Player().Require();
        return player ? std::optional(player->GetPort()) : std::nullopt;
    });
}
