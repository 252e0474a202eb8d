#include <quorvex/atm.h>

#include "export/ExportFrame.h"
#include "module/config/atm/AtmCalls.h"

using namespace quorvex;

// The frame-format and port calls check their records before the user; the protocol list looks at the user
// first.

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClientGetframeformat(int32_t lUserID, FRAME_FORMAT_RECORD* lpFormat) {
    return LibraryCall([&] {
        return Required(lpFormat) &&
               WithDevice(lUserID, [&](Device& device) { return GetFrameFormat(device, lpFormat); });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClientSetframeformat(int32_t lUserID, const FRAME_FORMAT_RECORD* lpFormat) {
    return LibraryCall([&] {
        const auto body = OldFrameFormatBody(lpFormat);
        return body && WithDevice(lUserID, [&](Device& device) { return SendOldFrameFormat(device, *body); });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClientGetframeformat_V30(int32_t lUserID, FRAME_FORMAT_RECORD_V30* lpFormat) {
    return LibraryCall([&] {
        return Required(lpFormat) &&
               WithDevice(lUserID, [&](Device& device) { return GetFrameFormatV30(device, *lpFormat); });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClientSetframeformat_V30(int32_t lUserID,
                                                      const FRAME_FORMAT_RECORD_V30* lpFormat) {
    return LibraryCall([&] {
        return Required(lpFormat) &&
               WithDevice(lUserID, [&](Device& device) { return SetFrameFormatV30(device, *lpFormat); });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetAtmFrameFormat_V30(int32_t lUserID, uint32_t dwChannel,
                                                   ATM_FRAME_FORMAT_V30* lpFormat) {
    return LibraryCall([&] {
        return Required(lpFormat) && WithDevice(lUserID, [&](Device& device) {
                   return GetAtmFrameFormat(device, dwChannel, *lpFormat);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetAtmFrameFormat_V30(int32_t lUserID, uint32_t dwChannel,
                                                   const ATM_FRAME_FORMAT_V30* lpFormat) {
    return LibraryCall([&] {
        return Required(lpFormat) && WithDevice(lUserID, [&](Device& device) {
                   return SetAtmFrameFormat(device, dwChannel, *lpFormat);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetAtmProtocol(int32_t lUserID, ATM_PROTOCOL_LIST* lpList) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return Required(lpList) && GetAtmProtocols(device, *lpList); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetATMPortCFG(int32_t lUserID, uint16_t* lpPort) {
    return LibraryCall([&] {
        return Required(lpPort) &&
               WithDevice(lUserID, [&](Device& device) { return GetAtmPort(device, lpPort); });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetATMPortCFG(int32_t lUserID, uint16_t wPort) {
    return LibraryCall([&]() -> bool {
        if (wPort == 0) return Fail(ZAFO_ERR_PARAMETER);
        return WithDevice(lUserID, [&](Device& device) { return SetAtmPort(device, wPort); });
    });
}
