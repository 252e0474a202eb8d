#include <quorvex/voice.h>

#include "base/sdklog/SdkLog.h"
#include "export/ExportFrame.h"
#include "module/voice/VoiceTalkSession.h"

using namespace quorvex;

namespace {

constexpr uint32_t kMaxVoiceChannel = 65535;

int32_t StartTalk(const char* name, int32_t userId, const VOICE_TALK_PARA& para) {
    return DeviceCall(userId, [&](Device& device) {
        LogDebug("%s", name);
        return StartSession<CVoiceTalkEngine>(device, para);
    });
}

}  // namespace

int32_t ZAFO_CALL ZAFO_DVR_StartVoiceCom(int32_t lUserID, ZAFO_VOICE_DATA_CALLBACK cbData, void* pUser) {
    return StartTalk("StartVoiceCom", lUserID,
                     {.localAudio = true, .command = kCommandOldTalk, .callback = cbData, .user = pUser});
}

int32_t ZAFO_CALL ZAFO_DVR_StartVoiceCom_V30(int32_t lUserID, uint32_t dwVoiceChannel, ZAFO_BOOL bWantPcm,
                                             ZAFO_VOICE_DATA_CALLBACK cbData, void* pUser) {
    return LibraryCall([&]() -> std::optional<int32_t> {
        LogDebug("StartVoiceCom_V30");
        // A user that is not logged in is a parameter error too.
        const std::optional<Device> device = Device::Find(lUserID);
        if (!device || dwVoiceChannel > kMaxVoiceChannel) return Fail(ZAFO_ERR_PARAMETER);
        return StartSession<CVoiceTalkEngine>(*device, VOICE_TALK_PARA{.localAudio = true,
                                                                       .channelIndex = dwVoiceChannel - 1,
                                                                       .wantsPcm = bWantPcm != 0,
                                                                       .callback = cbData,
                                                                       .user = pUser});
    });
}

int32_t ZAFO_CALL ZAFO_DVR_StartVoiceCom_MR(int32_t lUserID, ZAFO_VOICE_DATA_CALLBACK cbData, void* pUser) {
    return StartTalk("StartVoiceCom_MR", lUserID,
                     {.command = kCommandOldTalk, .callback = cbData, .user = pUser});
}

int32_t ZAFO_CALL ZAFO_DVR_StartVoiceCom_MR_V30(int32_t lUserID, uint32_t dwVoiceChannel,
                                                ZAFO_VOICE_DATA_CALLBACK cbData, void* pUser) {
    return StartTalk("StartVoiceCom_MR_V30", lUserID,
                     {.channelIndex = dwVoiceChannel - 1, .callback = cbData, .user = pUser});
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopVoiceCom(int32_t lVoiceHandle) {
    return LibraryCall([&] { return CVoiceTalkEngine::Stop(lVoiceHandle); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetVoiceComClientVolume(int32_t lVoiceHandle, uint16_t wVolume) {
    return SessionCall<CVoiceTalkEngine>(lVoiceHandle,
                                         [&](auto& talk) { return talk.SetClientVolume(wVolume); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_VoiceComSendData(int32_t lVoiceHandle, const char* pData, uint32_t dwLength) {
    return SessionCall<CVoiceTalkEngine>(lVoiceHandle, [&](auto& talk) {
        return Required(pData) && talk.PutTalkFrame(BytesAt(pData, dwLength));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetVoiceDataCallBack(int32_t lVoiceHandle, ZAFO_BOOL bWantPcm,
                                                  ZAFO_VOICE_DATA_CALLBACK cbData, void* pUser) {
    return SessionCall<CVoiceTalkEngine>(lVoiceHandle, [&](auto& talk) {
        LogDebug("SetVoiceDataCallBack");
        talk.SetVoiceDataCallBack(bWantPcm != 0, cbData, pUser);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetCurrentAudioCompress(int32_t lUserID, uint8_t* pAudioType) {
    return LibraryCall([&] {
        if (!Required(pAudioType)) return false;
        const std::optional<Device> device = Device::Find(lUserID);
        return device && Answer(pAudioType, static_cast<uint8_t>(GetCurrentAudioCompress(*device)));
    });
}
