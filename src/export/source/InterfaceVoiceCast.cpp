#include <quorvex/voice.h>

#include "export/ExportFrame.h"
#include "module/voice/VoiceCastEngine.h"
#include "module/voice/VoiceLink.h"

using namespace quorvex;

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClientAudioStart(void) {
    return LibraryCall([] { return ClientAudioStart(nullptr, nullptr); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClientAudioStart_V30(ZAFO_BROADCAST_CALLBACK cbData, void* pUser) {
    return LibraryCall([&] { return ClientAudioStart(cbData, pUser); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClientAudioStop(void) {
    return LibraryCall([] { return ClientAudioStop(); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AddDVR(int32_t lUserID) {
    return LibraryCall([&] { return AddDVR(lUserID, kCommandOldTalk, 0).has_value(); });
}

int32_t ZAFO_CALL ZAFO_DVR_AddDVR_V30(int32_t lUserID, uint32_t dwVoiceChannel) {
    return LibraryCall([&] { return AddDVR(lUserID, kTalkCommandByVersion, dwVoiceChannel - 1); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DelDVR(int32_t lUserID) {
    return DeviceCall(lUserID, [&] { return DelDVR(lUserID); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DelDVR_V30(int32_t lBroadcastHandle) {
    return LibraryCall([&] { return DelDVRByHandle(lBroadcastHandle); });
}
