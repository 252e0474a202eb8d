#include <quorvex/preview.h>

#include "base/globalcontrol/GlobalCtrl.h"
#include "base/sdklog/SdkLog.h"
#include "base/session/CommandRunner.h"
#include "export/ExportFrame.h"
#include "module/player/DecodeCards.h"
#include "module/player/SoftDecodePlayer.h"
#include "module/preview/PreviewSession.h"
#include "module/preview/VideoEffect.h"

using namespace quorvex;

namespace {

constexpr uint32_t kCommandKeyFrame = 0x90100;
constexpr uint32_t kCommandSubKeyFrame = 0x90101;
constexpr uint32_t kCommandZeroTurnOver = 0x1110C6;
constexpr uint32_t kCommandZeroKeyFrame = 0x1110CA;

template <typename Body>
auto ViewCall(int32_t handle, Body&& body) {
    return SessionCall<CNetPreviewEngine>(handle, body);
}

template <typename Body>
auto PlayerCall(int32_t handle, Body&& body) {
    return ViewCall(handle, [&](CNetPreviewSession& view) { return body(view.Player()); });
}

template <typename Record>
Record Aligned(const Record* record, size_t size = sizeof(Record)) {
    Record copy{};
    CopyBytes(MutableBytesOf(copy), BytesAt(record, size));
    return copy;
}

PREVIEW_PARA ParaOf(const ZAFO_DVR_LIVEVIEW_INFO* request) {
    // A caller's record may end with its last member.
    const auto info = Aligned(request, offsetof(ZAFO_DVR_LIVEVIEW_INFO, byProtocolType) + 1);
    return {.channel = info.lChannel,
            .streamType = info.dwStreamType,
            .nPreviewMode = info.dwLinkMode,
            .requestForm = info.byRequestForm,
            .recordStream = info.dwRecordStream,
            .protocolType = info.byProtocolType,
            .blocking = info.dwBlocking != 0,
            .display = {.window = info.pWindow}};
}

PREVIEW_PARA ParaOf(int32_t channel, uint32_t linkWord, ZAFO_BOOL blocking, const DisplayBlock& display) {
    return {.channel = channel,
            .streamType = linkWord & ZAFO_LINK_SUB_STREAM ? 1u : 0u,
            .nPreviewMode = linkWord & ~ZAFO_LINK_SUB_STREAM,
            .blocking = blocking != ZAFO_FALSE,
            .display = display};
}

PREVIEW_PARA ParaOf(const ZAFO_DVR_LIVEVIEW_INFO_V30* request, ZAFO_BOOL blocking) {
    const auto info = Aligned(request);
    return ParaOf(info.lChannel, info.dwLinkWord, blocking, {.window = info.pWindow});
}

PREVIEW_PARA ParaOf(const ZAFO_DVR_CARD_LIVEVIEW_INFO* request, ZAFO_BOOL blocking) {
    const auto info = Aligned(request);
    const auto& words = info.dwDisplayWords;
    // The card's player restores their order.
    const DisplayBlock display{reinterpret_cast<ZAFO_HWND>(uintptr_t{words[2]}),
                               {words[3], words[4], words[5], words[0], words[1]}};
    PREVIEW_PARA para = ParaOf(info.lChannel, info.dwLinkWord, blocking, display);
    if (info.pMulticastAddress) para.multicastGroup = info.pMulticastAddress;
    return para;
}

std::optional<int32_t> RealPlayCommon(const Device& device, PREVIEW_PARA para,
                                      ZAFO_REAL_DATA_CALLBACK callback, void* user) {
    if (para.channel < 0) return Fail(ZAFO_ERR_PARAMETER);
    para.dataCallback = callback;
    para.user = user;
    return StartSession<CNetPreviewEngine>(device, para);
}

bool ReadLevels(const Device& device, int32_t channel, const std::array<uint32_t*, 4>& targets) {
    const std::optional<EffectLevels> levels = GetVideoEffect(device, channel);
    if (!levels) return Failure();
    for (size_t i = 0; i < targets.size(); ++i) {
        if (targets[i]) Answer(targets[i], (*levels)[i]);
    }
    return true;
}

}  // namespace

int32_t ZAFO_CALL ZAFO_DVR_RealPlay_V40(int32_t lUserID, const ZAFO_DVR_LIVEVIEW_INFO* pInfo,
                                        ZAFO_REAL_DATA_CALLBACK cbData, void* pUser) {
    return DeviceCall(lUserID, [&](Device& device) -> std::optional<int32_t> {
        if (!Required(pInfo)) return Failure();
        return RealPlayCommon(device, ParaOf(pInfo), cbData, pUser);
    });
}

int32_t ZAFO_CALL ZAFO_DVR_RealPlay_V30(int32_t lUserID, const ZAFO_DVR_LIVEVIEW_INFO_V30* pInfo,
                                        ZAFO_REAL_DATA_CALLBACK cbData, void* pUser, ZAFO_BOOL bBlocking) {
    return LibraryCall([&]() -> std::optional<int32_t> {
        if (!Required(pInfo)) return Failure();
        const std::optional<Device> device = Device::Find(lUserID);
        if (!device) return Failure();
        return RealPlayCommon(*device, ParaOf(pInfo, bBlocking), cbData, pUser);
    });
}

int32_t ZAFO_CALL ZAFO_DVR_RealPlay(int32_t lUserID, const ZAFO_DVR_LIVEVIEW_INFO_V30* pInfo) {
    return ZAFO_DVR_RealPlay_V30(lUserID, pInfo, nullptr, nullptr, ZAFO_FALSE);
}

int32_t ZAFO_CALL ZAFO_DVR_ZeroStartPlay(int32_t lUserID, const ZAFO_DVR_LIVEVIEW_INFO_V30* pInfo,
                                         ZAFO_REAL_DATA_CALLBACK cbData, void* pUser, ZAFO_BOOL bBlocking) {
    if (!Required(pInfo)) return ZAFO_INVALID_HANDLE;
    return DeviceCall(lUserID, [&](Device& device) {
        PREVIEW_PARA para = ParaOf(pInfo, bBlocking);
        para.zeroChannel = true;
        return RealPlayCommon(device, para, cbData, pUser);
    });
}

int32_t ZAFO_CALL ZAFO_DVR_StartRealStream(int32_t, const void*, ZAFO_REAL_DATA_CALLBACK, void*) {
    return LibraryCall(
        []() -> std::optional<int32_t> { return FailWithoutNewError(NoNewError::RealStreamNotOffered); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopRealPlay(int32_t lHandle) {
    return LibraryCall([&] {
        LogInfo("[%d]PreviewStop begin", lHandle);
        const bool stopped = CNetPreviewEngine::Stop(lHandle);
        if (!stopped) LogError("[%d]ZAFO_DVR_StopRealPlay failed, error[%u]", lHandle, LastError());
        return stopped;
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ZeroStopPlay(int32_t lHandle) {
    return ZAFO_DVR_StopRealPlay(lHandle);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetRealDataCallBack(int32_t lHandle, ZAFO_REAL_DATA_CALLBACK cbData,
                                                 void* pUser) {
    return ViewCall(lHandle,
                    [&](CNetPreviewSession& view) { return view.SetRealDataCallBack(cbData, pUser); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetStandardDataCallBack(int32_t lHandle, ZAFO_REAL_DATA_CALLBACK cbData,
                                                     void* pUser) {
    return ViewCall(lHandle,
                    [&](CNetPreviewSession& view) { return view.SetStandardDataCallBack(cbData, pUser); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SaveRealData_V30(int32_t lHandle, uint32_t dwSaveType, const char* sFileName) {
    return ViewCall(lHandle,
                    [&](CNetPreviewSession& view) { return view.SaveRealData(sFileName, dwSaveType); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SaveRealData(int32_t lHandle, const char* sFileName) {
    constexpr uint32_t kDeviceFormat = 1;
    return ZAFO_DVR_SaveRealData_V30(lHandle, kDeviceFormat, sFileName);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopSaveRealData(int32_t lHandle) {
    return ViewCall(lHandle, [&](CNetPreviewSession& view) { return view.StopSaveRealData(); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MakeKeyFrame(int32_t lUserID, int32_t lChannel) {
    return DeviceCall(lUserID, [&](Device& device) { return SendWords(device, kCommandKeyFrame, lChannel); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MakeKeyFrameSub(int32_t lUserID, int32_t lChannel) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return SendWords(device, kCommandSubKeyFrame, lChannel); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ZeroMakeKeyFrame(int32_t lUserID, int32_t lZeroChannel) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return SendWords(device, kCommandZeroKeyFrame, lZeroChannel); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ZeroTurnOver(int32_t lUserID, int32_t lChannel, uint32_t dwDirection) {
    return DeviceCall(lUserID, [&](Device& device) {
        return SendWords(device, kCommandZeroTurnOver, lChannel, dwDirection);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetVideoEffect(int32_t lUserID, int32_t lChannel, uint32_t* pBrightness,
                                            uint32_t* pContrast, uint32_t* pSaturation, uint32_t* pHue) {
    return DeviceCall(lUserID, [&](Device& device) {
        return ReadLevels(device, lChannel, {pBrightness, pContrast, pSaturation, pHue});
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetVideoEffect(int32_t lUserID, int32_t lChannel, uint32_t dwBrightness,
                                            uint32_t dwContrast, uint32_t dwSaturation, uint32_t dwHue) {
    return DeviceCall(lUserID, [&](Device& device) {
        return SetVideoEffect(device, lChannel, {dwBrightness, dwContrast, dwSaturation, dwHue});
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClientGetVideoEffect(int32_t lHandle, uint32_t* pBrightness, uint32_t* pContrast,
                                                  uint32_t* pSaturation, uint32_t* pHue) {
    const auto read = [&](CNetPreviewSession& view) {
        return ReadLevels(view.GetDevice(), view.Channel(), {pBrightness, pContrast, pSaturation, pHue});
    };
    return LibraryCall([&] {
        return Required(pBrightness, pContrast, pSaturation, pHue) && CNetPreviewEngine::With(lHandle, read);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClientSetVideoEffect(int32_t lHandle, uint32_t dwBrightness, uint32_t dwContrast,
                                                  uint32_t dwSaturation, uint32_t dwHue) {
    return ViewCall(lHandle, [&](CNetPreviewSession& view) {
        return SetVideoEffect(view.GetDevice(), view.Channel(),
                              {dwBrightness, dwContrast, dwSaturation, dwHue});
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_RealPlayPause(int32_t lHandle) {
    return PlayerCall(lHandle, [&](PreviewPlayer& player) { return player.RealPlayPause(); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_RealPlayRestart(int32_t lHandle, ZAFO_HWND pWindow) {
    return PlayerCall(lHandle,
                      [&](PreviewPlayer& player) { return player.RealPlayRestart({.window = pWindow}); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPlayerBufNumber(int32_t lHandle, uint32_t dwCount) {
    return PlayerCall(lHandle, [&](PreviewPlayer& player) { return player.SetPlayerBufNumber(dwCount); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ThrowBFrame(int32_t lHandle, uint32_t dwCount) {
    return PlayerCall(lHandle, [&](PreviewPlayer& player) { return player.ThrowBFrame(dwCount); });
}

int32_t ZAFO_CALL ZAFO_DVR_GetRealPlayerIndex(int32_t lHandle) {
    return PlayerCall(lHandle, [&](PreviewPlayer& player) { return player.GetRealPlayerIndex(); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetRealPlayOsdTime(int32_t lHandle, ZAFO_DVR_TIME_WORDS* pTime) {
    return PlayerCall(lHandle, [&](PreviewPlayer& player) -> bool {
        if (!Required(pTime)) return Failure();
        const auto time = player.GetRealPlayOsdTime();
        return time && Answer(pTime, *time);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_RigisterDrawFun(int32_t lHandle, ZAFO_DRAW_CALLBACK cbDraw, void* pUser) {
    return PlayerCall(lHandle, [&](PreviewPlayer& player) { return player.RigisterDrawFun(cbDraw, pUser); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CapturePicture(int32_t lHandle, const char* sFileName) {
    return ViewCall(lHandle, [&](CNetPreviewSession& view) { return view.CapturePicture(sFileName); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CapturePictureBlock(int32_t lHandle, const char* sFileName,
                                                 uint32_t /*dwReserved*/) {
    return PlayerCall(lHandle, [&](PreviewPlayer& player) { return player.CapturePictureBlock(sFileName); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetCapturePictureMode(uint32_t dwMode) {
    return LibraryCall([&]() -> bool {
        if (dwMode > ZAFO_CAPTURE_JPEG) return Fail(ZAFO_ERR_PARAMETER);
        GetGlobalCtrl().SetCapturePictureMode(dwMode);
        return true;
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetShowMode(uint32_t dwMode, uint32_t dwColourKey) {
    return LibraryCall([&]() -> bool {
        constexpr uint32_t kWhite = 0xFFFFFF;
        if (dwMode > ZAFO_SHOW_OVERLAY || dwColourKey > kWhite) return Fail(ZAFO_ERR_PARAMETER);
        GetGlobalCtrl().SetShowMode({dwMode, dwColourKey});
        return true;
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetAudioMode(uint32_t dwMode) {
    return LibraryCall([&]() -> bool {
        if (dwMode != ZAFO_AUDIO_EXCLUSIVE && dwMode != ZAFO_AUDIO_SHARED) return Fail(ZAFO_ERR_PARAMETER);
        GetGlobalCtrl().SetAudioMode(dwMode == ZAFO_AUDIO_SHARED);
        return true;
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_OpenSound(int32_t lHandle) {
    return PlayerCall(lHandle, [&](PreviewPlayer& player) { return player.OpenSound(); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CloseSound() {
    return LibraryCall([] { return CheckAudioMode(ZAFO_AUDIO_EXCLUSIVE) && SoftPlayerStopSound(); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_OpenSoundShare(int32_t lHandle) {
    return PlayerCall(lHandle, [&](PreviewPlayer& player) { return player.OpenSoundShare(); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CloseSoundShare(int32_t lHandle) {
    return PlayerCall(lHandle, [&](PreviewPlayer& player) { return player.CloseSoundShare(); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_Volume(int32_t lHandle, uint16_t wVolume) {
    return PlayerCall(lHandle, [&](PreviewPlayer& player) { return player.SetVolume(wVolume); });
}

int32_t ZAFO_CALL ZAFO_DVR_RealPlay_Card_V30(int32_t lUserID, const ZAFO_DVR_CARD_LIVEVIEW_INFO* pInfo,
                                             int32_t lCardChannel, uint32_t /*dwReserved*/,
                                             ZAFO_BOOL bBlocking, ZAFO_REAL_DATA_CALLBACK cbData,
                                             void* pUser) {
    return DeviceCall(lUserID, [&](Device& device) -> std::optional<int32_t> {
        if (!pInfo || lCardChannel >= static_cast<int32_t>(HardPlayerGetChannelCount()))
            return Fail(ZAFO_ERR_PARAMETER);
        PREVIEW_PARA para = ParaOf(pInfo, bBlocking);
        para.cardChannel = lCardChannel;
        para.dataCallback = cbData;
        para.user = pUser;
        return StartSession<CNetPreviewEngine>(device, para);
    });
}

int32_t ZAFO_CALL ZAFO_DVR_RealPlay_Card(int32_t lUserID, const ZAFO_DVR_CARD_LIVEVIEW_INFO* pInfo,
                                         int32_t lCardChannel) {
    return ZAFO_DVR_RealPlay_Card_V30(lUserID, pInfo, lCardChannel, 0, ZAFO_FALSE, nullptr, nullptr);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ResetPara_Card(int32_t lHandle, const ZAFO_DVR_CARD_DISPLAY* pDisplay) {
    return PlayerCall(lHandle, [&](PreviewPlayer& player) {
        return Required(pDisplay) && player.ResetPara(Aligned(pDisplay));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_OpenSound_Card(int32_t lHandle) {
    return ZAFO_DVR_OpenSound(lHandle);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CloseSound_Card(int32_t lHandle) {
    return PlayerCall(lHandle, [&](PreviewPlayer& player) { return player.CloseSound(); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetVolume_Card(int32_t lHandle, uint16_t wVolume) {
    return ZAFO_DVR_Volume(lHandle, wVolume);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AudioPreview_Card(int32_t lHandle, ZAFO_BOOL bOn) {
    return PlayerCall(lHandle, [&](PreviewPlayer& player) { return player.AudioPreview(bOn); });
}

uint32_t ZAFO_CALL ZAFO_DVR_GetChanHandle_Card(int32_t lHandle) {
    return LibraryCallOr(0u, [&] {
        return CNetPreviewEngine::With(lHandle, [](auto& view) { return view.Player().GetChanHandle(); });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CapturePicture_Card(int32_t lHandle, const char* sFileName) {
    return PlayerCall(lHandle, [&](PreviewPlayer& player) { return player.CapturePictureCard(sFileName); });
}
