#include "module/alarm/AlarmHeader.h"

#include "base/usercontrol/UserCtrl.h"

namespace quorvex {
namespace {

ZAFO_DVR_ALARMER_INFO FillAlarmerInfo(int32_t userId, const std::optional<JORM_ADDR_T>& address,
                                      bool attached) {
    const DeviceFacts device = GetDeviceFacts(userId).value_or(DeviceFacts{});
    ZAFO_DVR_ALARMER_INFO alarmer{};
    alarmer.byUserIDValid = 1;
    alarmer.lUserID = userId;
    alarmer.bySerialNumberValid = 1;
    CopyBytes(MutableBytesOf(alarmer.sSerialNumber), BytesOf(device.info.serialNumber));
    // The address of an ordinary login says nothing about a link that someone else opened.
    if (!address || (attached && !device.pushMode)) return alarmer;

    alarmer.byDevicePortValid = 1;
    alarmer.wDevicePort = JORM_GetAddrPort(*address);
    SetTerminatedText(alarmer.sDeviceAddress, JORM_GetAddrString(*address));
    alarmer.byDeviceAddressValid = alarmer.sDeviceAddress[0] != '\0';
    alarmer.byAddressFamily = JORM_GetAddrFamily(*address) == kFamilyIPv6;
    return alarmer;
}

}  // namespace

ALARM_MSG_HEADER FormatMsgHeader(int32_t userId, int32_t command, bool attached) {
    const std::optional<JORM_ADDR_T> address = GetDeviceAddress(userId);
    ALARM_MSG_HEADER header{};
    header.command = command;
    header.userId = userId;
    if (address) {
        SetTerminatedText(header.deviceAddress, JORM_GetAddrString(*address));
        header.devicePort = JORM_GetAddrPort(*address);
    }
    header.alarmer = FillAlarmerInfo(userId, address, attached);
    return header;
}

}  // namespace quorvex
