#include <quorvex/callbacks.h>

#include "base/baseengine/Exceptions.h"
#include "export/ExportFrame.h"
#include "module/messcallback/MsgCallBack.h"

using namespace quorvex;

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetExceptionCallBack_V30(uint32_t dwMessage, ZAFO_HWND hWindow,
                                                      ZAFO_EXCEPTION_CALLBACK cbException, void* pUser) {
    return LibraryCall([&] { SetExceptionCallBack(dwMessage, hWindow, cbException, pUser); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDVRMessage(uint32_t dwMessage, ZAFO_HWND hWindow) {
    return LibraryCall([&] { SetMessageWindow(dwMessage, hWindow); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDVRMessageCallBack_V30(ZAFO_MESSAGE_CALLBACK cbMessage, void* pUser) {
    return LibraryCall([&] { GetMsgCallBackInstance().SetMessageCallBackV30(cbMessage, pUser); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDVRMessageCallBack(ZAFO_MESSAGE_WITH_USER_CALLBACK cbMessage, void* pUser) {
    return LibraryCall([&] { GetMsgCallBackInstance().SetMessageCallBack(cbMessage, pUser); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDVRMessCallBack(ZAFO_MESSAGE_BY_ADDRESS_CALLBACK cbMessage) {
    return LibraryCall([&] { GetMsgCallBackInstance().SetMessCallBack(cbMessage); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDVRMessCallBack_EX(ZAFO_MESSAGE_BY_USER_ID_CALLBACK cbMessage) {
    return LibraryCall([&] { GetMsgCallBackInstance().SetMessCallBackEx(cbMessage); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDVRMessCallBack_NEW(ZAFO_MESSAGE_WITH_PORT_CALLBACK cbMessage) {
    return LibraryCall([&] { GetMsgCallBackInstance().SetMessCallBackNew(cbMessage); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetRegisterCallBack(ZAFO_REGISTER_CALLBACK cbRegister, void* pUser) {
    return LibraryCall([&] { GetMsgCallBackInstance().SetRegisterCallBack(cbRegister, pUser); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPreviewResponseCallBack(ZAFO_LIVE_VIEW_OFFER_CALLBACK cbOffer, void* pUser) {
    return LibraryCall([&] { GetMsgCallBackInstance().SetPreviewResponseCallBack(cbOffer, pUser); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPlaybackResponseCallBack(ZAFO_PLAYBACK_OFFER_CALLBACK cbOffer, void* pUser) {
    return LibraryCall([&] { GetMsgCallBackInstance().SetPlaybackResponseCallBack(cbOffer, pUser); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetVoiceResponseCallBack(ZAFO_VOICE_OFFER_CALLBACK cbOffer, void* pUser) {
    return LibraryCall([&] { GetMsgCallBackInstance().SetVoiceResponseCallBack(cbOffer, pUser); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetAlarmSetupResponseCallBack(ZAFO_ALARM_OFFER_CALLBACK cbOffer, void* pUser) {
    return LibraryCall([&] { GetMsgCallBackInstance().SetAlarmSetupResponseCallBack(cbOffer, pUser); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPicViewResponseCallBack(ZAFO_PICTURE_VIEW_OFFER_CALLBACK cbOffer,
                                                        void* pUser) {
    return LibraryCall([&] { GetMsgCallBackInstance().SetPicViewResponseCallBack(cbOffer, pUser); });
}
