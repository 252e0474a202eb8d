#include <quorvex/vcs.h>

#include "export/ExportFrame.h"
#include "module/config/matrix/MatrixRequests.h"
#include "module/config/vcs/VcsLists.h"
#include "module/config/vcs/VcsRecords.h"

using namespace quorvex;

namespace {

constexpr uint32_t kScreenCtrl = 0x1119B3;
constexpr uint32_t kScreenWinCtrl = 0x1119A4;
constexpr uint32_t kTextShowCtrl = 0x1119CA;
constexpr uint32_t kPicControl = 0x11131B;
constexpr uint32_t kSetScreenRelation = 0x1119C9;
constexpr uint32_t kAddNetSignal = 0x1119CD;

}  // namespace

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetAllValidWinInfo(int32_t lUserID, ZAFO_DVR_MATRIX_LIST* lpList) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return Required(lpList) && ReadVcsWindows(device, *lpList); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetScreenInputStatus(int32_t lUserID, ZAFO_DVR_MATRIX_LIST* lpList) {
    return DeviceCall(
        lUserID, [&](Device& device) { return Required(lpList) && ReadVcsInputStatus(device, *lpList); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetScreenList(int32_t lUserID, ZAFO_DVR_MATRIX_LIST* lpList) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return Required(lpList) && ReadVcsScreens(device, *lpList); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPlanList(int32_t lUserID, uint32_t dwSelector, ZAFO_DVR_VCS_LIST* lpList) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(lpList) && ReadVcsPlans(device, dwSelector, *lpList);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetInputSignalList(int32_t lUserID, uint32_t dwSelector,
                                                ZAFO_DVR_VCS_LIST* lpList) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(lpList) && ReadVcsSignals(device, dwSelector, *lpList);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDevList(int32_t lUserID, ZAFO_DVR_VCS_DEVICE_LIST* lpList) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return Required(lpList) && ReadVcsDevices(device, *lpList); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ScreenCtrl(int32_t lUserID, uint32_t dwScreen,
                                        const ZAFO_DVR_VCS_SCREEN_CONTROL* lpControl) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kScreenCtrl)
            .Word(dwScreen)
            .Record(ConvertVcsScreenControl, lpControl)
            .Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ScreenWinCtrl(int32_t lUserID, uint32_t dwScreen, uint32_t dwControl,
                                           const ZAFO_DVR_VCS_WINDOW* lpWindow) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kScreenWinCtrl, kWait5s)
            .Word(dwScreen)
            .Word(dwControl)
            .Record(ConvertVcsWindow, lpWindow)
            .Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_TextShowCtrl(int32_t lUserID, uint32_t dwScreen,
                                          const ZAFO_DVR_VCS_TEXT* lpText) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kTextShowCtrl).Word(dwScreen).Record(ConvertVcsText, lpText).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PicControl(int32_t lUserID, uint8_t byFirst, uint8_t bySecond, uint8_t byThird) {
    return DeviceCall(lUserID, [&](Device& device) {
        const uint8_t request[] = {byFirst, bySecond, byThird, 0};
        return DeviceRequest(device, kPicControl, kWait15s).Append(request).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetScreenRelation(int32_t lUserID, const ZAFO_DVR_VCS_DISPLAY_SCREEN* lpScreen) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kSetScreenRelation).Record(ConvertVcsDisplayScreen, lpScreen).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AddNetSignal(int32_t lUserID, const ZAFO_DVR_VCS_NETWORK_SIGNAL* lpSignal,
                                          ZAFO_DVR_VCS_DEVICE_ID* lpResult, uint32_t dwResultSize) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kAddNetSignal)
            .Record(ConvertVcsNetworkSignal, lpSignal)
            .Read(ConvertDeviceIDInfoHostToNet, MutableBytesAt(lpResult, dwResultSize));
    });
}
