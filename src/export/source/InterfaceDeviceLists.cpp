#include <quorvex/config.h>
#include <quorvex/device_lists.h>

#include "base/wire/DeviceRequest.h"
#include "export/BuiltRequest.h"
#include "export/ExportFrame.h"
#include "module/config/direct/DeviceLists.h"

using namespace quorvex;

namespace {

constexpr DeviceCommand kUpdateFendoInfo{0x1110E7, Pace::Slower};
constexpr uint32_t kGetUpnpState = 0x11610D;
constexpr uint32_t kGetMobileStatus = 0x111071;

}  // namespace

// The protocol list and the mobile status look at the user first; the others check their records before it.

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDiskList(int32_t lUserID, ZAFO_DVR_DISK_LIST* lpList) {
    return LibraryCall([&] {
        return Required(lpList) &&
               WithDevice(lUserID, [&](Device& device) { return GetDiskList(device, *lpList); });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetFendoInfoList(int32_t lUserID, ZAFO_DVR_FENDO_INFO_LIST* lpList) {
    return LibraryCall([&] {
        return Required(lpList) &&
               WithDevice(lUserID, [&](Device& device) { return GetFendoInfoList(device, *lpList); });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UpdateFendoInfo(int32_t lUserID, const ZAFO_DVR_FENDO_UPDATE_HEAD* lpHead,
                                             const ZAFO_DVR_FENDO_INFO* lpInfo) {
    return LibraryCall([&] {
        if (!Required(lpHead, lpInfo)) return false;
        std::optional<Buffer> body = ToWire(ConvertFendoUpdateHeader, lpHead, {});
        if (body) body = ToWire(ConvertFendoInfo, lpInfo, std::move(*body));
        return SendBuiltRequest(lUserID, kUpdateFendoInfo, body);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetIPCProtoList(int32_t lUserID, ZAFO_DVR_IPC_PROTOCOL_LIST* lpList) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return Required(lpList) && GetIpcProtocols(device, *lpList); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetUpnpNatState(int32_t lUserID, ZAFO_DVR_UPNP_NAT_STATE* lpState) {
    return LibraryCall([&] {
        return Required(lpState) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kGetUpnpState)
                       .Read(OverCallerBytes(ConvertUpnpNatState), MutableBytesAt(lpState, sizeof *lpState),
                             ShortReply::ZeroFilled);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetMobileDevStatus(int32_t lUserID, uint32_t dwChannel,
                                                ZAFO_DVR_MOBILE_DEV_STATUS* lpStatus) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kGetMobileStatus)
            .Word(dwChannel)
            .Read(ConvertMobileDevStatus, lpStatus, ShortReply::ZeroFilled);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDeviceStatus(int32_t lUserID, uint32_t dwCommand, uint32_t dwCount,
                                             const void* lpInBuffer, uint32_t dwInBufferSize,
                                             uint32_t* lpStatusList, void* lpOutBuffer,
                                             uint32_t dwOutBufferSize) {
    return ZAFO_DVR_GetDeviceConfig(lUserID, dwCommand, dwCount, lpInBuffer, dwInBufferSize, lpStatusList,
                                    lpOutBuffer, dwOutBufferSize);
}
