#include <quorvex/panel.h>

#include "base/wire/DeviceRequest.h"
#include "export/BuiltRequest.h"
#include "export/ExportFrame.h"
#include "jorm/bytes/ByteWriter.h"
#include "module/config/panel/PanelRecords.h"
#include "module/config/panel/ReportModes.h"

using namespace quorvex;

namespace {

constexpr uint32_t kCommandArmZones = 0x1111d2;
constexpr uint32_t kCommandDisarmZones = 0x1111d3;
constexpr uint32_t kCommandFirstAssistant = 0x1111d9;
constexpr uint32_t kCommandSetAirCondition = 0x111222;
constexpr uint32_t kCommandSetAlarmDeviceUser = 0x111223;
constexpr uint32_t kCommandGetAlarmDeviceUser = 0x111224;
constexpr uint32_t kCommandSetKeyboardUser = 0x111225;
constexpr uint32_t kCommandGetKeyboardUser = 0x111226;
constexpr uint32_t kCommandSetOperateUser = 0x111227;
constexpr uint32_t kCommandGetOperateUser = 0x111228;
constexpr uint32_t kCommandGetProtocolList = 0x11122b;
constexpr uint32_t kCommandGetBatteryVoltage = 0x111230;
constexpr uint32_t kCommandGetTypeList = 0x111231;
constexpr DeviceCommand kCommandBypassZones{0x111232, Pace::Slow};
constexpr DeviceCommand kCommandUnbypassZones{0x111233, Pace::Slow};
constexpr uint32_t kCommandSetAlarmHostOut = 0x111234;
constexpr uint32_t kCommandMatrixAlarmOffMonitor = 0x111239;
constexpr uint32_t kCommandControlGateway = 0x111244;
constexpr uint32_t kCommandArmSubSystem = 0x111252;
constexpr uint32_t kCommandDisarmSubSystem = 0x111253;
constexpr DeviceCommand kCommandArrayBypass{0x111254, Pace::Slow};
constexpr DeviceCommand kCommandArrayBypassResume{0x111255, Pace::Slow};
constexpr uint32_t kCommandClearAlarm = 0x111262;

constexpr uint32_t kAssistantKinds = 4;
constexpr uint32_t kZoneTimeoutMs = 15000;
constexpr uint32_t kClearTimeoutMs = 5000;

bool AlarmHostChanCommand(const Device& device, DeviceCommand command, const ZAFO_DVR_PANEL_ZONES* zones) {
    return DeviceRequest(device, command, {.timeoutMs = kZoneTimeoutMs})
        .Record(ConvertAlarmHostZoneBits, zones)
        .Send();
}

bool AssistantControl(const Device& device, uint32_t kind, uint32_t value1, uint32_t value2) {
    if (kind < 1 || kind > kAssistantKinds) return Fail(ZAFO_ERR_PARAMETER);
    return SendWords(device, kCommandFirstAssistant + kind - 1, value1, value2);
}

}  // namespace

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmHostSetupAlarmChan(int32_t lUserID, const ZAFO_DVR_PANEL_ZONES* lpZones) {
    return DeviceCall(
        lUserID, [&](Device& device) { return AlarmHostChanCommand(device, kCommandArmZones, lpZones); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmHostCloseAlarmChan(int32_t lUserID, const ZAFO_DVR_PANEL_ZONES* lpZones) {
    return DeviceCall(
        lUserID, [&](Device& device) { return AlarmHostChanCommand(device, kCommandDisarmZones, lpZones); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_BypassAlarmChan(int32_t lUserID, const ZAFO_DVR_PANEL_ZONES* lpZones) {
    return DeviceCall(
        lUserID, [&](Device& device) { return AlarmHostChanCommand(device, kCommandBypassZones, lpZones); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UnBypassAlarmChan(int32_t lUserID, const ZAFO_DVR_PANEL_ZONES* lpZones) {
    return DeviceCall(lUserID, [&](Device& device) {
        return AlarmHostChanCommand(device, kCommandUnbypassZones, lpZones);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmHostSubSystemSetupAlarmChan(int32_t lUserID, uint32_t dwSubSystem) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return SendWords(device, kCommandArmSubSystem, dwSubSystem); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmHostSubSystemCloseAlarmChan(int32_t lUserID, uint32_t dwSubSystem) {
    return DeviceCall(
        lUserID, [&](Device& device) { return SendWords(device, kCommandDisarmSubSystem, dwSubSystem); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmHostArrayBypass(int32_t lUserID) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return SimpleCommandToDvr(device, kCommandArrayBypass); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmHostArrayBypassResume(int32_t lUserID) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return SimpleCommandToDvr(device, kCommandArrayBypassResume); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmHostClearAlarm(int32_t lUserID, uint32_t dwValue) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kCommandClearAlarm, {.timeoutMs = kClearTimeoutMs}).Word(dwValue).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmHostAssistantControl(int32_t lUserID, uint32_t dwKind, uint32_t dwValue1,
                                                       uint32_t dwValue2) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return AssistantControl(device, dwKind, dwValue1, dwValue2); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ControlGateway(int32_t lUserID, uint32_t dwValue1, uint32_t dwValue2) {
    return DeviceCall(lUserID, [&](Device& device) {
        return SendWords(device, kCommandControlGateway, dwValue1, dwValue2);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetAlarmHostOut(int32_t lUserID, uint32_t dwValue1, uint32_t dwValue2) {
    return DeviceCall(lUserID, [&](Device& device) {
        return SendWords(device, kCommandSetAlarmHostOut, dwValue1, dwValue2);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixAlarmOffMonitor(int32_t lUserID, uint32_t dwValue1, uint32_t dwValue2) {
    return DeviceCall(lUserID, [&](Device& device) {
        return SendWords(device, kCommandMatrixAlarmOffMonitor, dwValue1, dwValue2);
    });
}

// The zone calls and the assistant control look at the user first; the calls with a record check and
// convert it before the user.

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetAirCondition(int32_t lUserID, uint32_t dwIndex,
                                             const ZAFO_DVR_AIR_CONDITION* lpCondition) {
    return LibraryCall([&] {
        return SendBuiltRequest(lUserID, kCommandSetAirCondition,
                                ToWire(ConvertAirCondition, lpCondition, ByteWriter().U32(dwIndex).Take()));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetBatteryVoltage(int32_t lUserID, float* lpVoltage) {
    return LibraryCall([&] {
        return Required(lpVoltage) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kCommandGetBatteryVoltage).Read(ConvertVoltage, lpVoltage);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDeviceTypeList(int32_t lUserID, ZAFO_DVR_PANEL_VALUE_LIST* lpList) {
    return LibraryCall([&] {
        return Required(lpList) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kCommandGetTypeList)
                       .Read(ConvertValueList, lpList, ShortReply::ZeroFilled);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDeviceProtoList(int32_t lUserID, uint32_t dwType,
                                                ZAFO_DVR_PANEL_VALUE_LIST* lpList) {
    return LibraryCall([&] {
        return Required(lpList) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kCommandGetProtocolList)
                       .Word(dwType)
                       .Read(ConvertValueList, lpList, ShortReply::ZeroFilled);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetAlarmDeviceUser(int32_t lUserID, uint32_t dwIndex,
                                                ZAFO_DVR_ALARM_DEVICE_USER* lpUser) {
    return LibraryCall([&] {
        return Required(lpUser) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kCommandGetAlarmDeviceUser)
                       .Word(dwIndex)
                       .Read(ConvertAlarmDeviceUser, lpUser, ShortReply::ZeroFilled);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetAlarmDeviceUser(int32_t lUserID, uint32_t dwIndex,
                                                const ZAFO_DVR_ALARM_DEVICE_USER* lpUser) {
    return LibraryCall([&] {
        return SendBuiltRequest(lUserID, kCommandSetAlarmDeviceUser,
                                ToWire(ConvertAlarmDeviceUser, lpUser, ByteWriter().U32(dwIndex).Take()));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetKeyboardUser(int32_t lUserID, uint32_t dwIndex,
                                             ZAFO_DVR_KEYBOARD_USER* lpUser) {
    return LibraryCall([&] {
        return Required(lpUser) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kCommandGetKeyboardUser)
                       .Word(dwIndex)
                       .Read(ConvertKeyboardUser, lpUser, ShortReply::ZeroFilled);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetKeyboardUser(int32_t lUserID, uint32_t dwIndex,
                                             const ZAFO_DVR_KEYBOARD_USER* lpUser) {
    return LibraryCall([&] {
        return SendBuiltRequest(lUserID, kCommandSetKeyboardUser,
                                ToWire(ConvertKeyboardUser, lpUser, ByteWriter().U32(dwIndex).Take()));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetOperateUser(int32_t lUserID, uint32_t dwIndex,
                                            ZAFO_DVR_OPERATE_USER* lpUser) {
    return LibraryCall([&] {
        return Required(lpUser) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kCommandGetOperateUser)
                       .Word(dwIndex)
                       .Read(ConvertOperateUser, lpUser, ShortReply::ZeroFilled);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetOperateUser(int32_t lUserID, uint32_t dwIndex,
                                            const ZAFO_DVR_OPERATE_USER* lpUser) {
    return LibraryCall([&] {
        return SendBuiltRequest(lUserID, kCommandSetOperateUser,
                                ToWire(ConvertOperateUser, lpUser, ByteWriter().U32(dwIndex).Take()));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmHostGetReportMode(int32_t lUserID, ZAFO_DVR_REPORT_MODE* lpModes,
                                                    uint32_t dwSize) {
    return LibraryCall([&] {
        return Required(lpModes) && WithDevice(lUserID, [&](Device& device) {
                   return GetReportModes(device, MutableBytesAt(lpModes, dwSize));
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmHostSetReportMode(int32_t lUserID, uint32_t dwCount,
                                                    const ZAFO_DVR_REPORT_MODE* lpModes, uint32_t dwSize) {
    return LibraryCall([&]() -> bool {
        if (!Required(lpModes)) return false;
        const auto body = ReportModesBody(dwCount, BytesAt(lpModes, dwSize));
        return body && WithDevice(lUserID, [&](Device& device) { return SetReportModes(device, *body); });
    });
}
