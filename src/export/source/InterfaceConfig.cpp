#include <quorvex/config.h>

#include "export/ExportFrame.h"
#include "module/config/road/BatchRoad.h"
#include "module/config/road/ConfigRoad.h"
#include "module/config/road/RemoteControl.h"

using namespace quorvex;

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDVRConfig(int32_t lUserID, uint32_t dwCommand, int32_t lChannel,
                                          void* lpOutBuffer, uint32_t dwOutBufferSize,
                                          uint32_t* lpBytesReturned) {
    return DeviceCall(lUserID, [&](Device& device) {
        if (!Required(lpBytesReturned)) return false;
        const auto size =
            GetConfig(device, dwCommand, lChannel, MutableBytesAt(lpOutBuffer, dwOutBufferSize));
        if (size) *lpBytesReturned = static_cast<uint32_t>(*size);
        return size.has_value();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDVRConfig(int32_t lUserID, uint32_t dwCommand, int32_t lChannel,
                                          const void* lpInBuffer, uint32_t dwInBufferSize) {
    return DeviceCall(lUserID, [&](Device& device) {
        return SetConfig(device, dwCommand, lChannel, BytesAt(lpInBuffer, dwInBufferSize));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDeviceConfig(int32_t lUserID, uint32_t dwCommand, uint32_t dwCount,
                                             const void* lpInBuffer, uint32_t dwInBufferSize,
                                             uint32_t* lpStatusList, void* lpOutBuffer,
                                             uint32_t dwOutBufferSize) {
    return LibraryCall([&]() -> bool {
        const auto device = Device::Find(lUserID);
        if (!device) return Fail(ZAFO_ERR_PARAMETER);
        return GetBatchConfig(*device, dwCommand,
                              {dwCount, BytesAt(lpInBuffer, dwInBufferSize), lpStatusList},
                              MutableBytesAt(lpOutBuffer, dwOutBufferSize));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDeviceConfig(int32_t lUserID, uint32_t dwCommand, uint32_t dwCount,
                                             const void* lpInBuffer, uint32_t dwInBufferSize,
                                             uint32_t* lpStatusList, const void* lpInParamBuffer,
                                             uint32_t dwInParamBufferSize) {
    return DeviceCall(lUserID, [&](Device& device) {
        return SetBatchConfig(device, dwCommand, {dwCount, BytesAt(lpInBuffer, dwInBufferSize), lpStatusList},
                              BytesAt(lpInParamBuffer, dwInParamBufferSize));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_RemoteControl(int32_t lUserID, uint32_t dwCommand, const void* lpInBuffer,
                                           uint32_t dwInBufferSize) {
    return DeviceCall(lUserID, [&](Device& device) {
        return (dwInBufferSize == 0 || Required(lpInBuffer)) &&
               RemoteControl(device, dwCommand, BytesAt(lpInBuffer, dwInBufferSize));
    });
}
