#include <quorvex/matrix_control.h>

#include "export/ExportFrame.h"
#include "module/config/decoder/DecoderRequest.h"
#include "module/config/matrix/ControlCalls.h"
#include "module/config/matrix/ControlRecords.h"
#include "module/config/matrix/ItemLists.h"
#include "module/config/matrix/MatrixRequests.h"

using namespace quorvex;

namespace {

constexpr uint32_t kSetAlarmShowMode = 0x40552;
constexpr uint32_t kGetAlarmShowMode = 0x40553;
constexpr uint32_t kAlarmShowControl = 0x40559;
constexpr uint32_t kAlarmTurn = 0x4055A;
constexpr uint32_t kAlarmJoinedRecord = 0x111208;
constexpr uint32_t kStartSwitch = 0x111209;
constexpr uint32_t kSpanSwitch = 0x111204;
constexpr uint32_t kScreenZoomIn = 0x111903;
constexpr uint32_t kGetGlobalNum = 0xB0002;

using GlobalNumbers = uint32_t[2];

void ConvertGlobalNumbers(OnWire<8> wire, GlobalNumbers& numbers) {
    wire.At(0, numbers);
}

}  // namespace

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetAlarmShowMode(int32_t lUserID,
                                                    const ZAFO_DVR_MATRIX_ALARM_SHOW_MODE* lpMode) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kSetAlarmShowMode).Record(ConvertAlarmShowMode, lpMode).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetAlarmShowMode(int32_t lUserID,
                                                    ZAFO_DVR_MATRIX_ALARM_SHOW_MODE* lpMode) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kGetAlarmShowMode).Read(ConvertAlarmShowMode, lpMode);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixAlarmShowControl(int32_t lUserID, uint8_t bySelector, uint32_t dwValue) {
    return DeviceCall(lUserID, [&](Device& device) {
        return ChannelByteRequest(device, kAlarmShowControl, bySelector).Word(dwValue).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixAlarmTurn(int32_t lUserID, uint8_t bySelector, uint32_t dwValue) {
    return DeviceCall(lUserID, [&](Device& device) {
        return ChannelByteRequest(device, kAlarmTurn, bySelector).Word(dwValue).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmJoinedRecord(int32_t lUserID, uint32_t dwFirst, uint32_t dwSecond,
                                               uint32_t dwThird, uint32_t dwFourth) {
    return DeviceCall(lUserID, [&](Device& device) {
        return SendWords(device, kAlarmJoinedRecord, dwFirst, dwSecond, dwThird, dwFourth);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixStartSwitch(int32_t lUserID, const ZAFO_DVR_MATRIX_SWITCH* lpSwitch) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kStartSwitch).Record(ConvertMatrixSwitch, lpSwitch).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSpanSwitch(int32_t lUserID, uint8_t byValue,
                                              const ZAFO_DVR_MATRIX_SPAN_SWITCH* lpSwitch) {
    return DeviceCall(lUserID, [&](Device& device) {
        if (!Required(lpSwitch)) return false;
        ZAFO_DVR_MATRIX_SPAN_SWITCH request = *lpSwitch;
        request.byField32 = byValue;
        return DeviceRequest(device, kSpanSwitch, kWait5s).Append(BytesOf(request)).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ScreenZoomIn(int32_t lUserID, const ZAFO_DVR_MATRIX_SCREEN_ZOOM* lpZoom) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kScreenZoomIn).Record(ConvertScreenZoom, lpZoom).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetGlobalNum(int32_t lUserID, uint32_t* pFirst, uint32_t* pSecond) {
    return UncheckedCall([&] {
        return WithDevice(lUserID, [&](Device& device) {
            GlobalNumbers numbers{};
            return Required(pFirst, pSecond) &&
                   DeviceRequest(device, kGetGlobalNum).Read(ConvertGlobalNumbers, &numbers) &&
                   Answer(pFirst, numbers[0]) && Answer(pSecond, numbers[1]);
        });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPTZProtocol_Ex(int32_t lUserID, uint32_t dwSelector,
                                               ZAFO_DVR_PTZ_PROTOCOL_LIST* lpList) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(lpList) && ReadSplitterProtocols(device, dwSelector, *lpList);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetConfigFile(int32_t lUserID,
                                                 const ZAFO_DVR_MATRIX_CONFIG_FILE_ID* lpFile, void* pBuffer,
                                                 uint32_t dwBufferSize, uint32_t* pLength) {
    return LibraryCall([&] {
        return Required(lpFile, pLength) && CheckBothOrNeither(pBuffer, dwBufferSize) &&
               WithDevice(lUserID, [&](Device& device) {
                   return ReadConfigFile(device, *lpFile, MutableBytesAt(pBuffer, dwBufferSize), *pLength);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetConfigFile(int32_t lUserID,
                                                 const ZAFO_DVR_MATRIX_CONFIG_FILE_ID* lpFile,
                                                 const void* pData, uint32_t dwLength) {
    return LibraryCall([&]() -> bool {
        if (!Required(lpFile)) return false;
        // The data is checked before the user is looked at.
        const auto file = MatrixConfigFile(*lpFile, BytesAt(pData, dwLength));
        return file && WithDevice(lUserID, [&](Device& device) { return WriteConfigFile(device, *file); });
    });
}
