#include <quorvex/ptz.h>

#include "export/ExportFrame.h"
#include "module/preview/PreviewSession.h"
#include "module/preview/Ptz.h"

using namespace quorvex;

namespace {

// The three ways to a camera. Each runs steer(camera).

template <typename Steer>
ZAFO_BOOL ByChannel(int32_t userId, int32_t channel, Steer&& steer) {
    return LibraryCall([&] { return steer(PtzCamera(userId, channel)); });
}

template <typename Steer>
ZAFO_BOOL ByLiveView(int32_t handle, Steer&& steer) {
    return SessionCall<CNetPreviewEngine>(
        handle, [&](auto& view) { return steer(PtzCamera(view.GetDevice(), view.Channel())); });
}

template <typename Steer>
ZAFO_BOOL OnLiveViewLink(int32_t handle, Steer&& steer) {
    return SessionCall<CNetPreviewEngine>(handle, [&](auto& view) {
        return steer(PtzCamera(view.GetDevice(), view.Channel(), &view.Links()));
    });
}

}  // namespace

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZControl_Other(int32_t lUserID, int32_t lChannel, uint32_t dwCommand,
                                              uint32_t dwStop) {
    return ByChannel(lUserID, lChannel,
                     [&](PtzCamera camera) { return camera.Move(dwCommand, dwStop != 0); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZControl(int32_t lHandle, uint32_t dwCommand, uint32_t dwStop) {
    return ByLiveView(lHandle, [&](PtzCamera camera) { return camera.Move(dwCommand, dwStop != 0); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZControl_EX(int32_t lHandle, uint32_t dwCommand, uint32_t dwStop) {
    if (dwStop > 1) return LibraryCall([]() -> bool { return Fail(ZAFO_ERR_PARAMETER); });
    return OnLiveViewLink(lHandle, [&](PtzCamera camera) { return camera.Move(dwCommand, dwStop != 0); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZControlWithSpeed_Other(int32_t lUserID, int32_t lChannel, uint32_t dwCommand,
                                                       uint32_t dwStop, uint32_t dwSpeed) {
    return ByChannel(lUserID, lChannel,
                     [&](PtzCamera camera) { return camera.MoveAtSpeed(dwCommand, dwStop != 0, dwSpeed); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZControlWithSpeed(int32_t lHandle, uint32_t dwCommand, uint32_t dwStop,
                                                 uint32_t dwSpeed) {
    return ByLiveView(lHandle,
                      [&](PtzCamera camera) { return camera.MoveAtSpeed(dwCommand, dwStop != 0, dwSpeed); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZControlWithSpeed_EX(int32_t lHandle, uint32_t dwCommand, uint32_t dwStop,
                                                    uint32_t dwSpeed) {
    return OnLiveViewLink(
        lHandle, [&](PtzCamera camera) { return camera.MoveAtSpeed(dwCommand, dwStop != 0, dwSpeed); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZPreset_Other(int32_t lUserID, int32_t lChannel, uint32_t dwCommand,
                                             uint32_t dwPreset) {
    return ByChannel(lUserID, lChannel, [&](PtzCamera camera) { return camera.Preset(dwCommand, dwPreset); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZPreset(int32_t lHandle, uint32_t dwCommand, uint32_t dwPreset) {
    return ByLiveView(lHandle, [&](PtzCamera camera) { return camera.Preset(dwCommand, dwPreset); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZPreset_EX(int32_t lHandle, uint32_t dwCommand, uint32_t dwPreset) {
    return OnLiveViewLink(lHandle, [&](PtzCamera camera) { return camera.Preset(dwCommand, dwPreset); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZCruise_Other(int32_t lUserID, int32_t lChannel, uint32_t dwCommand,
                                             uint8_t byRoute, uint8_t byPoint, uint16_t wValue) {
    return ByChannel(lUserID, lChannel,
                     [&](PtzCamera camera) { return camera.Cruise(dwCommand, byRoute, byPoint, wValue); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZCruise(int32_t lHandle, uint32_t dwCommand, uint8_t byRoute, uint8_t byPoint,
                                       uint16_t wValue) {
    return ByLiveView(lHandle,
                      [&](PtzCamera camera) { return camera.Cruise(dwCommand, byRoute, byPoint, wValue); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZCruise_EX(int32_t lHandle, uint32_t dwCommand, uint8_t byRoute,
                                          uint8_t byPoint, uint16_t wValue) {
    return OnLiveViewLink(
        lHandle, [&](PtzCamera camera) { return camera.Cruise(dwCommand, byRoute, byPoint, wValue); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZTrack_Other(int32_t lUserID, int32_t lChannel, uint32_t dwCommand) {
    return ByChannel(lUserID, lChannel, [&](PtzCamera camera) { return camera.Track(dwCommand); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZTrack(int32_t lHandle, uint32_t dwCommand) {
    return ByLiveView(lHandle, [&](PtzCamera camera) { return camera.Track(dwCommand); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZTrack_EX(int32_t lHandle, uint32_t dwCommand) {
    return OnLiveViewLink(lHandle, [&](PtzCamera camera) { return camera.Track(dwCommand); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_TransPTZ_Other(int32_t lUserID, int32_t lChannel, const void* pData,
                                            uint32_t dwSize) {
    return ByChannel(lUserID, lChannel, [&](PtzCamera camera) { return camera.PassThrough(pData, dwSize); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_TransPTZ(int32_t lHandle, const void* pData, uint32_t dwSize) {
    return ByLiveView(lHandle, [&](PtzCamera camera) { return camera.PassThrough(pData, dwSize); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_TransPTZ_EX(int32_t lHandle, const void* pData, uint32_t dwSize) {
    return OnLiveViewLink(lHandle, [&](PtzCamera camera) { return camera.PassThrough(pData, dwSize); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPTZCtrl_Other(int32_t lUserID, int32_t lChannel) {
    return ByChannel(lUserID, lChannel, [&](PtzCamera camera) { return camera.TakeControl(); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPTZCtrl(int32_t lHandle) {
    return ByLiveView(lHandle, [&](PtzCamera camera) { return camera.TakeControl(); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZSelZoomIn_EX(int32_t lUserID, int32_t lChannel,
                                             const ZAFO_DVR_PTZ_ZOOM_FRAME* pFrame) {
    return ByChannel(lUserID, lChannel, [&](PtzCamera camera) { return camera.ZoomTo(pFrame); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZSelZoomIn(int32_t lHandle, const ZAFO_DVR_PTZ_ZOOM_FRAME* pFrame) {
    return ByLiveView(lHandle, [&](PtzCamera camera) { return camera.ZoomTo(pFrame); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPTZCruise(int32_t lUserID, int32_t lChannel, int32_t lRoute, void* pRoute) {
    return LibraryCall([&] {
        return Required(pRoute) && WithDevice(lUserID, [&](Device& device) {
                   return GetPtzCruise(device, lChannel, lRoute,
                                       MutableBytesAt(pRoute, ZAFO_PTZ_CRUISE_SIZE));
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPTZProtocol(int32_t lUserID, ZAFO_DVR_PTZ_PROTOCOL_LIST* pList) {
    return LibraryCall([&]() -> bool {
        if (!Required(pList)) return Failure();
        ZAFO_DVR_PTZ_PROTOCOL_LIST list;
        CopyBytes(MutableBytesOf(list), BytesAt(pList, sizeof list));
        return WithDevice(lUserID, [&](Device& device) { return GetPtzProtocols(device, list); }) &&
               Answer(pList, list);
    });
}
