#include <quorvex/decoder_links.h>

#include "export/ExportFrame.h"
#include "module/config/decoder/DecoderLinks.h"
#include "module/config/decoder/DecoderRequest.h"

using namespace quorvex;

namespace {

constexpr uint32_t kStartDecode = 0x40300;
constexpr uint32_t kStopDecode = 0x40301;
constexpr uint32_t kGetState = 0x40302;
constexpr uint32_t kGetInfo = 0x40303;
constexpr uint32_t kSetInfo = 0x40304;
constexpr uint32_t kGetLinks = 0x40305;
constexpr uint32_t kSpecialConnection = 0x40306;
constexpr uint32_t kOpen = 0x1;
constexpr uint32_t kClose = 0x2;
constexpr uint32_t kControlDecoding = 0x40307;
constexpr uint32_t kGetPorts = 0x40308;
constexpr uint32_t kSetPorts = 0x40309;
constexpr uint32_t kControlPlayback = 0x4030A;
constexpr uint32_t kControlScreen = 0x4030B;

}  // namespace

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StartDecode(int32_t lUserID, int32_t lChannel,
                                         const ZAFO_DVR_DECODER_CONN_PARAM* pParam) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kStartDecode)
            .Word(lChannel)
            .Record(ConvertDecoderConnParam, pParam)
            .Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopDecode(int32_t lUserID, int32_t lChannel) {
    return DeviceCall(lUserID, [&](Device& device) { return SendWords(device, kStopDecode, lChannel); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDecoderState(int32_t lUserID, int32_t lChannel,
                                             ZAFO_DVR_DECODER_STATE* pState) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kGetState).Word(lChannel).Read(ConvertDecoderState, pState);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDecInfo(int32_t lUserID, int32_t lChannel, ZAFO_DVR_DECODER_INFO* pInfo) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kGetInfo).Word(lChannel).Read(ConvertDecoderInfo, pInfo);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDecInfo(int32_t lUserID, int32_t lChannel,
                                        const ZAFO_DVR_DECODER_INFO* pInfo) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kSetInfo).Word(lChannel).Record(ConvertDecoderInfo, pInfo).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDecCurLinkStatus(int32_t lUserID, int32_t lChannel,
                                                 ZAFO_DVR_DECODER_LINK_STATUS* pStatus) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kGetLinks).Word(lChannel).Read(ConvertDecoderLinkStatus, pStatus);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StartDecSpecialCon(int32_t lUserID, int32_t lChannel,
                                                const ZAFO_DVR_DECODER_SOURCE* pSource) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kSpecialConnection)
            .Word(lChannel)
            .Word(kOpen)
            .Record(ConvertDecoderSource, pSource)
            .Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopDecSpecialCon(int32_t lUserID, int32_t lChannel,
                                               const ZAFO_DVR_DECODER_SOURCE* pSource) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kSpecialConnection)
            .Word(lChannel)
            .Word(kClose)
            .Record(ConvertDecoderSource, pSource)
            .Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DecCtrlDec(int32_t lUserID, int32_t lChannel, uint32_t dwCode) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return SendWords(device, kControlDecoding, lChannel, dwCode); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDecTransPort(int32_t lUserID, ZAFO_DVR_DECODER_TRANS_PORT* pPorts) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kGetPorts).Read(ConvertDecoderTransPort, pPorts);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDecTransPort(int32_t lUserID, const ZAFO_DVR_DECODER_TRANS_PORT* pPorts) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kSetPorts).Record(ConvertDecoderTransPort, pPorts).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DecPlayBackCtrl(int32_t lUserID, int32_t lChannel, uint32_t dwCode,
                                             uint32_t dwValue, uint32_t* pResult,
                                             const ZAFO_DVR_DECODER_PLAYBACK_SOURCE* pSource) {
    return DeviceCall(lUserID, [&](Device& device) {
        DeviceRequest request(device, kControlPlayback);
        request.Word(lChannel).Word(dwCode).Word(dwValue).Record(ConvertDecoderPlaybackSource, pSource);
        return pResult ? request.Read(ConvertUnswappedWord, pResult, ShortReply::ZeroFilled) : request.Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DecCtrlScreen(int32_t lUserID, int32_t lChannel, uint32_t dwCode) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return SendWords(device, kControlScreen, lChannel, dwCode); });
}
