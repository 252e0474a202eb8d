#include <quorvex/mobile.h>
#include <quorvex/push.h>

#include "base/globalcontrol/GlobalCtrl.h"
#include "base/wire/DeviceRequest.h"
#include "export/BuiltRequest.h"
#include "export/ExportFrame.h"
#include "module/cms/PushRequests.h"
#include "module/config/mobile/MobileRecords.h"
#include "module/config/mobile/SmsList.h"

using namespace quorvex;

namespace {

constexpr uint32_t kCommandGetDialParam = 0x111302;
constexpr uint32_t kCommandSetDialParam = 0x111303;
constexpr uint32_t kCommandSendSms = 0x111308;
constexpr uint32_t kCommandGetSmsContent = 0x111309;
constexpr uint32_t kCommandSpringJpeg = 0x11130C;

// The first `used` bytes of the condition, padded to its size on the wire.
Buffer DialCondition(const ZAFO_DVR_DIAL_COND* condition, size_t used) {
    constexpr size_t kWireSize = 8;
    Buffer bytes(kWireSize);
    CopyBytes(bytes, BytesAt(condition, used));
    return bytes;
}

}  // namespace

// These exports check their arguments, and convert the caller's record, before they look at the user.

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDialParam(int32_t lUserID, const ZAFO_DVR_DIAL_COND* lpCond,
                                          ZAFO_DVR_DIAL_PARAM* lpParam) {
    return LibraryCall([&] {
        return Required(lpCond, lpParam) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kCommandGetDialParam)
                       .Append(DialCondition(lpCond, 1))
                       .Read(ConvertDialParam, lpParam);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDialParam(int32_t lUserID, const ZAFO_DVR_DIAL_COND* lpCond,
                                          const ZAFO_DVR_DIAL_PARAM* lpParam) {
    return LibraryCall([&] {
        return Required(lpCond) &&
               SendBuiltRequest(lUserID, kCommandSetDialParam,
                                ToWire(ConvertDialParam, lpParam, DialCondition(lpCond, 2)));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetSmsListInfo(int32_t lUserID, const ZAFO_DVR_TIME_COMPACT* lpStart,
                                            const ZAFO_DVR_TIME_COMPACT* lpStop, ZAFO_DVR_SMS_LIST* lpList) {
    return LibraryCall([&] {
        return Required(lpStart, lpStop, lpList) && HasItemBuffer(lpList) &&
               WithDevice(lUserID,
                          [&](Device& device) { return GetSmsList(device, lpStart, lpStop, lpList); });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SendSms(int32_t lUserID, const ZAFO_DVR_SMS_CONTENT* lpContent) {
    return LibraryCall([&] {
        return Required(lpContent) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kCommandSendSms).Record(ConvertSmsContent, lpContent).Send();
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetSmsContent(int32_t lUserID, uint32_t dwMessage,
                                           ZAFO_DVR_SMS_CONTENT* lpContent) {
    return LibraryCall([&] {
        return Required(lpContent) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kCommandGetSmsContent)
                       .Word(dwMessage)
                       .Read(ConvertSmsReply, lpContent, ShortReply::ZeroFilled);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SpringJPEGPicture(int32_t lUserID, uint32_t dwChannel,
                                               const ZAFO_DVR_SPRING_JPEG_PARAM* lpParam) {
    return LibraryCall([&] {
        return Required(lpParam) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kCommandSpringJpeg)
                       .Word(dwChannel)
                       .Record(ConvertSpringJpegParam, lpParam)
                       .Send();
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PreviewRequest(int32_t lUserID, int32_t lChannel,
                                            const ZAFO_DVR_PUSH_PREVIEW_REQUEST* pRequest,
                                            ZAFO_DVR_PUSH_PREVIEW_RESULT* pResult) {
    return LibraryCall([&] {
        return Required(pRequest, pResult) && RequestPreview(lUserID, lChannel, *pRequest, *pResult);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PlaybackRequest(int32_t lUserID, ZAFO_DVR_PUSH_PLAYBACK_REQUEST* pRequest) {
    return LibraryCall([&] { return Required(pRequest) && RequestPlayback(lUserID, *pRequest); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_VoiceRequest(int32_t lUserID, const ZAFO_DVR_PUSH_VOICE_REQUEST* pRequest) {
    return LibraryCall([&] { return Required(pRequest) && RequestVoice(lUserID, *pRequest); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmSetupRequest(int32_t lUserID, const ZAFO_DVR_PUSH_ALARM_REQUEST* pRequest) {
    return LibraryCall([&] { return Required(pRequest) && RequestAlarmSetup(lUserID, *pRequest); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClosePreview(int32_t lUserID, uint32_t dwIdentifier) {
    return DeviceCall(lUserID, [&](Device& device) { return RequestPreviewClose(device, dwIdentifier); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClosePlayBack(int32_t lUserID, uint32_t dwIdentifier) {
    return DeviceCall(lUserID, [&](Device& device) { return RequestPlaybackClose(device, dwIdentifier); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPushModeParam(const ZAFO_DVR_PUSH_MODE_PARAM* pParam) {
    return LibraryCall([&] {
        if (!Required(pParam)) return false;
        GetGlobalCtrl().SetPushModeParam(*pParam);
        return true;
    });
}
