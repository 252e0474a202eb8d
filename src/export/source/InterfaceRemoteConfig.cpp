#include <quorvex/remote_config.h>

#include "base/sdklog/SdkLog.h"
#include "export/ExportFrame.h"
#include "jorm/bytes/ByteWriter.h"
#include "module/longcfg/LongCfgSession.h"
#include "module/longcfg/RemoteRecords.h"

using namespace quorvex;

namespace {

std::optional<int32_t> StartJob(const Device& device, uint32_t command, Bytes body,
                                RemoteConfigStateCallBack callback, void* user, const char* logAs) {
    const auto handle = StartFixedCommand(device, command, body, {.state = callback, .user = user});
    if (handle) LogInfo("%s %d succ!", logAs, *handle);
    return handle;
}

ZAFO_BOOL CloseLongCfg(int32_t handle) {
    return LibraryCall([&] {
        if (!CLongCfgEngine::Stop(handle)) return false;
        LogInfo("Close long config handle %d succ!", handle);
        return true;
    });
}

}  // namespace

int32_t ZAFO_CALL ZAFO_DVR_StartRemoteConfig(int32_t lUserID, uint32_t dwCommand, const void* pInput,
                                             uint32_t dwInputLength, RemoteConfigCallBack cbResult,
                                             void* pUser) {
    return DeviceCall(lUserID, [&](Device& device) {
        return StartRemoteConfig(device, dwCommand, pInput, dwInputLength,
                                 {.general = cbResult, .user = pUser});
    });
}

int32_t ZAFO_CALL ZAFO_DVR_GetNextRemoteConfig(int32_t lHandle, void* pRecord, uint32_t dwSize) {
    return LibraryCall([&]() -> std::optional<int32_t> {
        if (!Required(pRecord)) return Failure();
        const auto session = CLongCfgEngine::Find(lHandle);
        if (session) return session->GetNextRemoteConfig(MutableBytesAt(pRecord, dwSize));
        LogError("[ZAFO_DVR_GetNext] GetNext FAILED, handle=%d", lHandle);
        return Failure();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SendRemoteConfig(int32_t lHandle, uint32_t /*dwDataType*/, const void* pData,
                                              uint32_t dwLength) {
    return LibraryCall([&]() -> bool {
        // Checked before the engine, which may not be in use yet.
        if (lHandle < 0 || !pData) return Fail(ZAFO_ERR_PARAMETER);
        return CLongCfgEngine::With(
            lHandle, [&](auto& session) { return session.SendRemoteConfig(BytesAt(pData, dwLength)); });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetRemoteConfigState(int32_t lHandle, uint32_t* pState) {
    return LibraryCall([&]() -> bool {
        // Checked before the engine, which may not be in use yet.
        if (lHandle < 0 || !pState) return Fail(ZAFO_ERR_PARAMETER);
        return CLongCfgEngine::With(
            lHandle, [&](auto& session) { return Answer(pState, session.GetRemoteConfigState()); });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopRemoteConfig(int32_t lHandle) {
    return CloseLongCfg(lHandle);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CloseLongCfgHandle(int32_t lHandle) {
    return CloseLongCfg(lHandle);
}

int32_t ZAFO_CALL ZAFO_DVR_RaidPullDiskStart(int32_t lUserID, uint32_t dwNumber,
                                             RemoteConfigStateCallBack cbState, void* pUser) {
    return DeviceCall(lUserID, [&](Device& device) {
        return StartJob(device, ZAFO_REMOTE_RAID_PULL_DISK, ByteWriter().U32(dwNumber).View(), cbState, pUser,
                        "Start pull disk");
    });
}

int32_t ZAFO_CALL ZAFO_DVR_ScanRaidStart(int32_t lUserID, RemoteConfigStateCallBack cbState, void* pUser) {
    return DeviceCall(lUserID, [&](Device& device) {
        return StartJob(device, ZAFO_REMOTE_RAID_SCAN, {}, cbState, pUser, "Start scan raid");
    });
}

int32_t ZAFO_CALL ZAFO_DVR_SetAccessCameraInfo(int32_t lUserID, uint32_t dwChannel,
                                               const ZAFO_DVR_ACCESS_CAMERA_INFO* pCamera,
                                               RemoteConfigStateCallBack cbState, void* pUser) {
    return DeviceCall(lUserID, [&](Device& device) -> std::optional<int32_t> {
        Buffer body = ByteWriter().U32(dwChannel).Take();
        if (!kMap<ConvertAccessCameraInfo>.ToWire(BytesAt(pCamera, sizeof *pCamera), body)) return Failure();
        return StartJob(device, ZAFO_REMOTE_SET_ACCESS_CAMERA, body, cbState, pUser, "set access camera");
    });
}

int32_t ZAFO_CALL ZAFO_DVR_GetVehicleGpsInfo(int32_t lUserID, const ZAFO_DVR_VEHICLE_GPS_COND* pCond,
                                             VehicleGpsCallBack cbGps, void* pUser) {
    return DeviceCall(lUserID, [&](Device& device) -> std::optional<int32_t> {
        if (!Required(pCond, cbGps)) return Failure();
        return StartRemoteConfig(device, ZAFO_REMOTE_VEHICLE_GPS, pCond, sizeof *pCond,
                                 {.gps = cbGps, .user = pUser});
    });
}
