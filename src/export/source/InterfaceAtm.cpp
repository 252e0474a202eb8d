#include <quorvex/atm.h>

#include "export/ExportFrame.h"
#include "module/config/atm/AtmCalls.h"

using namespace quorvex;

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClientGetframeformat(int32_t lUserID, FRAME_FORMAT_RECORD* lpFormat) {
    return DeviceCall(lUserID, [&] { return GetFrameFormat(lUserID, lpFormat); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClientSetframeformat(int32_t lUserID, const FRAME_FORMAT_RECORD* lpFormat) {
    return DeviceCall(lUserID, [&] { return SetFrameFormat(lUserID, lpFormat); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClientGetframeformat_V30(int32_t lUserID, FRAME_FORMAT_RECORD_V30* lpFormat) {
    return DeviceCall(lUserID, [&] { return Required(lpFormat) && GetFrameFormatV30(lUserID, *lpFormat); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClientSetframeformat_V30(int32_t lUserID,
                                                      const FRAME_FORMAT_RECORD_V30* lpFormat) {
    return DeviceCall(lUserID, [&] { return Required(lpFormat) && SetFrameFormatV30(lUserID, *lpFormat); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetAtmFrameFormat_V30(int32_t lUserID, uint32_t dwChannel,
                                                   ATM_FRAME_FORMAT_V30* lpFormat) {
    return DeviceCall(lUserID,
                      [&] { return Required(lpFormat) && GetAtmFrameFormat(lUserID, dwChannel, *lpFormat); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetAtmFrameFormat_V30(int32_t lUserID, uint32_t dwChannel,
                                                   const ATM_FRAME_FORMAT_V30* lpFormat) {
    return DeviceCall(lUserID,
                      [&] { return Required(lpFormat) && SetAtmFrameFormat(lUserID, dwChannel, *lpFormat); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetAtmProtocol(int32_t lUserID, ATM_PROTOCOL_LIST* lpList) {
    return DeviceCall(lUserID, [&] { return Required(lpList) && GetAtmProtocols(lUserID, *lpList); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetATMPortCFG(int32_t lUserID, uint16_t* lpPort) {
    return DeviceCall(lUserID, [&] { return GetAtmPort(lUserID, lpPort); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetATMPortCFG(int32_t lUserID, uint16_t wPort) {
    return DeviceCall(lUserID, [&]() -> bool {
        if (wPort == 0) return Fail(ZAFO_ERR_PARAMETER);
        return SetAtmPort(lUserID, wPort);
    });
}
