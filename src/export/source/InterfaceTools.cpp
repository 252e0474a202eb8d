#include <quorvex/tools.h>
#include <quorvex/work_state.h>

#include "base/wire/DeviceRequest.h"
#include "export/ExportFrame.h"
#include "module/config/snap/ShootRecords.h"
#include "module/tools/Capture.h"
#include "module/tools/DeviceActions.h"
#include "module/tools/FileFetch.h"
#include "module/tools/ToolRecords.h"
#include "module/tools/WorkState.h"

using namespace quorvex;

namespace {

constexpr uint32_t kCommandAlive = 0x10200;
constexpr uint32_t kCommandReboot = 0x30900;
constexpr uint32_t kCommandShutDown = 0x30A00;
constexpr uint32_t kCommandSaveConfig = 0x30800;
constexpr DeviceCommand kCommandRestoreConfig{0x30700, Pace::Slower};
constexpr uint32_t kCommandStartPanelKey = 0x90005;
constexpr uint32_t kCommandStopPanelKey = 0x90006;
constexpr uint32_t kCommandLockPanel = 0x111060;
constexpr uint32_t kCommandUnlockPanel = 0x111061;
constexpr uint32_t kCommandClickKey = 0x3030C;
constexpr uint32_t kCommandDoorBell = 0x90300;
constexpr uint32_t kCommandPreview = 0x30300;
constexpr uint32_t kCommandPreviewOne = 0x3030D;
constexpr uint32_t kCommandLocalPlay = 0x30301;
constexpr uint32_t kCommandStopLocalPlay = 0x3030B;
constexpr uint32_t kCommandStartRecord = 0x30D00;
constexpr uint32_t kCommandStopRecord = 0x30D01;
constexpr uint32_t kCommandStartManualRecord = 0x11601C;
constexpr uint32_t kCommandStopManualRecord = 0x11601D;
constexpr uint32_t kCommandSetAlarmOut = 0x30401;
constexpr uint32_t kCommandResetLens = 0x113004;
constexpr uint32_t kCommandFocusOnePush = 0x113003;
constexpr uint32_t kCommandShutterCompensation = 0x111210;
constexpr uint32_t kCommandCorrectDeadPixel = 0x111211;
constexpr uint32_t kCommandSetShutter = 0x140002;
constexpr uint32_t kCommandContinuousShoot = 0x1110B6;
constexpr DeviceCommand kCommandCaptureJpeg{0x30009, Pace::Slowest};
constexpr uint32_t kCommandHistoricDataInfo = 0x140003;
constexpr uint32_t kCommandClearHistoricData = 0x140005;
constexpr DeviceCommand kCommandGetConfigFile{0x20A00, {.replies = ReplySize::Large}};

constexpr uint32_t kConfigFileWaitMs = 60000;

}  // namespace

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_TestDVRAlive(int32_t lUserID) {
    return DeviceCall(lUserID, [&](Device& device) { return SimpleCommandToDvr(device, kCommandAlive); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_RebootDVR(int32_t lUserID) {
    return DeviceCall(lUserID, [&](Device& device) { return SimpleCommandToDvr(device, kCommandReboot); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ShutDownDVR(int32_t lUserID) {
    return DeviceCall(lUserID, [&](Device& device) { return SimpleCommandToDvr(device, kCommandShutDown); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SaveConfig(int32_t lUserID) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return SimpleCommandToDvr(device, kCommandSaveConfig); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_RestoreConfig(int32_t lUserID) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return SimpleCommandToDvr(device, kCommandRestoreConfig); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StartPanelKey(int32_t lUserID) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return SimpleCommandToDvr(device, kCommandStartPanelKey); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopPanelKey(int32_t lUserID) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return SimpleCommandToDvr(device, kCommandStopPanelKey); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_LockPanel(int32_t lUserID) {
    return DeviceCall(lUserID, [&](Device& device) { return SimpleCommandToDvr(device, kCommandLockPanel); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UnLockPanel(int32_t lUserID) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return SimpleCommandToDvr(device, kCommandUnlockPanel); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClickKey(int32_t lUserID, int32_t lKey) {
    return DeviceCall(lUserID, [&](Device& device) { return SendWords(device, kCommandClickKey, lKey); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DoorBellControl(int32_t lUserID) {
    return DeviceCall(lUserID, [&](Device& device) { return SimpleCommandToDvr(device, kCommandDoorBell); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_Preview(int32_t lUserID, uint32_t dwValue) {
    return DeviceCall(lUserID, [&](Device& device) { return SendWords(device, kCommandPreview, dwValue); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PreviewOne(int32_t lUserID, uint32_t dwValue) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return SendWords(device, kCommandPreviewOne, dwValue); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PlayBackByTimeLocDisplay(int32_t lUserID, int32_t lChannel,
                                                      const ZAFO_DVR_TIME_WORDS* pStartTime,
                                                      const ZAFO_DVR_TIME_WORDS* pStopTime) {
    return LibraryCall([&]() -> bool {
        const auto span = ReadTimeSpan(pStartTime, pStopTime);
        return span && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kCommandLocalPlay)
                       .Word(lChannel)
                       .Record(ConvertTimeSpan, &*span)
                       .Send();
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PlayBackByNameLocDisplay(int32_t lUserID, const char* sFileName) {
    return LibraryCall([&] {
        return Required(sFileName) && WithDevice(lUserID, [&](Device& device) {
                   return SimpleCommandToDvr(device, kCommandLocalPlay, BytesOfText(sFileName));
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PlayControlLocDisplay(int32_t lUserID, uint32_t dwControlCode) {
    return LibraryCall([&]() -> bool {
        // An unknown code is refused before the user is looked at.
        const auto command = LocalPlaybackCommand(dwControlCode);
        return command &&
               WithDevice(lUserID, [&](Device& device) { return SimpleCommandToDvr(device, *command); });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopLocDisplayPlay(int32_t lUserID) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return SimpleCommandToDvr(device, kCommandStopLocalPlay); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StartDVRRecord(int32_t lUserID, int32_t lChannel, int32_t lRecordType) {
    return DeviceCall(lUserID, [&](Device& device) {
        return SendWords(device, kCommandStartRecord, lChannel, lRecordType);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopDVRRecord(int32_t lUserID, int32_t lChannel) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return SendWords(device, kCommandStopRecord, lChannel); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StartManualRecord(int32_t lUserID, const ZAFO_DVR_MANUAL_RECORD_PARAM* pParam) {
    return LibraryCall([&] {
        return Required(pParam) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kCommandStartManualRecord)
                       .Record(ConvertManualRecord, pParam)
                       .Send();
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopManualRecord(int32_t lUserID, const ZAFO_DVR_MANUAL_RECORD_PARAM* pParam) {
    return LibraryCall([&] {
        return Required(pParam) && WithDevice(lUserID, [&](Device& device) {
                   return DeviceRequest(device, kCommandStopManualRecord)
                       .Records(ConvertManualRecordStream, BytesAt(pParam, sizeof(ZAFO_DVR_STREAM_INFO)), 1)
                       .Send();
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetAlarmOut(int32_t lUserID, int32_t lOutput, int32_t lValue) {
    return DeviceCall(
        lUserID, [&](Device& device) { return SendWords(device, kCommandSetAlarmOut, lOutput, lValue); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetAlarmOut(int32_t lUserID, ZAFO_DVR_ALARMOUT_STATUS* pStatus) {
    return LibraryCall([&] {
        return Required(pStatus) && WithDevice(lUserID, [&](Device& device) {
                   return GetAlarmOutputs(device, MutableBytesOf(*pStatus));
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetAlarmOut_V30(int32_t lUserID, ZAFO_DVR_ALARMOUT_STATUS_V30* pStatus) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(pStatus) && GetAlarmOutputs(device, MutableBytesOf(*pStatus));
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ResetLens(int32_t lUserID, int32_t lChannel) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return SendWords(device, kCommandResetLens, lChannel); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FocusOnePush(int32_t lUserID, int32_t lChannel) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return SendWords(device, kCommandFocusOnePush, lChannel); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ShutterCompensation(int32_t lUserID) {
    return DeviceCall(
        lUserID, [&](Device& device) { return SimpleCommandToDvr(device, kCommandShutterCompensation); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CorrectDeadPixel(int32_t lUserID, int32_t lChannel,
                                              const ZAFO_DVR_DEAD_PIXEL_PARAM* pParam) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kCommandCorrectDeadPixel)
            .Word(lChannel)
            .Record(ConvertDeadPixelParam, pParam)
            .Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_VPD_SetShutter(int32_t lUserID, int32_t lChannel, const ZAFO_VPD_SHUTTER* pShutter) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kCommandSetShutter)
            .Word(lChannel)
            .Record(ConvertShutter, pShutter)
            .Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ContinuousShoot(int32_t lUserID, const ZAFO_DVR_CONTINUOUS_SHOOT* pShoot) {
    return DeviceCallKeepingPriorError(lUserID, [&](Device& device) {
        return DeviceRequest(device, kCommandContinuousShoot).Record(ConvertContinuousShoot, pShoot).Send();
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_VPD_SendPicture(int32_t lUserID, uint32_t dwCount, const void* pData,
                                         uint32_t dwWidth, uint32_t dwHeight) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(pData) && SendPictures(device, dwCount, pData, dwWidth, dwHeight);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CaptureJPEGPicture(int32_t lUserID, int32_t lChannel,
                                                const ZAFO_DVR_JPEG_PARAM* pParam, const char* sPath) {
    return LibraryCall([&] {
        return Required(pParam, sPath) && WithDevice(lUserID, [&](Device& device) {
                   return FetchToFile(device, kCommandCaptureJpeg, JpegRequest(lChannel, pParam), sPath);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CaptureJPEGPicture_NEW(int32_t lUserID, int32_t lChannel,
                                                    const ZAFO_DVR_JPEG_PARAM* pParam, void* pBuffer,
                                                    uint32_t dwBufferSize, uint32_t* pLength) {
    return LibraryCall([&]() -> bool {
        if (!pParam || !pBuffer || dwBufferSize == 0) return Fail(ZAFO_ERR_PARAMETER);
        return WithDevice(lUserID, [&](Device& device) {
            return FetchToBuffer(device, kCommandCaptureJpeg, JpegRequest(lChannel, pParam),
                                 MutableBytesAt(pBuffer, dwBufferSize), pLength);
        });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ManualSnap(int32_t lUserID, const ZAFO_DVR_MANUAL_SNAP_COND* pCond,
                                        ZAFO_DVR_SNAP_RESULT* pResult) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(pCond, pResult) && ManualSnap(device, BytesOf(*pCond), pResult);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetHistoricData(int32_t lUserID, int32_t lChannel,
                                             ZAFO_DVR_SNAP_RESULT* pResult) {
    return DeviceCall(lUserID, [&](Device& device) {
        return Required(pResult) && GetHistoricData(device, lChannel, pResult);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetHistoricDataInfo(int32_t lUserID, int32_t lChannel,
                                                 ZAFO_DVR_HISTORIC_DATA_INFO* pInfo) {
    return DeviceCall(lUserID, [&](Device& device) {
        return DeviceRequest(device, kCommandHistoricDataInfo)
            .Word(lChannel)
            .Read(ConvertHistoricDataInfo, pInfo, ShortReply::ZeroFilled);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClearHistoricData(int32_t lUserID, int32_t lChannel) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return SendWords(device, kCommandClearHistoricData, lChannel); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetConfigFile(int32_t lUserID, const char* sPath) {
    return LibraryCall([&] {
        return Required(sPath) && WithDevice(lUserID, [&](Device& device) {
                   return FetchToFile(device, kCommandGetConfigFile, {}, sPath,
                                      {.timeoutMs = kConfigFileWaitMs});
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetConfigFile_V30(int32_t lUserID, void* pBuffer, uint32_t dwBufferSize,
                                               uint32_t* pLength) {
    return LibraryCall([&]() -> bool {
        if (!pLength || (pBuffer == nullptr) != (dwBufferSize == 0)) return Fail(ZAFO_ERR_PARAMETER);
        return WithDevice(lUserID, [&](Device& device) {
            if (!pBuffer) return FetchLength(device, kCommandGetConfigFile, {}, pLength);
            return FetchToBuffer(device, kCommandGetConfigFile, {}, MutableBytesAt(pBuffer, dwBufferSize),
                                 pLength);
        });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetConfigFile_EX(int32_t lUserID, void* pBuffer, uint32_t dwBufferSize) {
    return LibraryCall([&] {
        return Required(pBuffer) && WithDevice(lUserID, [&](Device& device) {
                   return FetchToBuffer(device, kCommandGetConfigFile, {},
                                        MutableBytesAt(pBuffer, dwBufferSize), nullptr);
               });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetConfigFile(int32_t lUserID, const char* sPath) {
    return LibraryCall([&]() -> bool {
        if (!Required(sPath)) return false;
        // The file is read whole before the user is looked at.
        const auto content = LoadConfigFile(sPath);
        return content && WithDevice(lUserID, [&](Device& device) { return StoreConfig(device, *content); });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetConfigFile_EX(int32_t lUserID, const void* pData, uint32_t dwLength) {
    return LibraryCall([&]() -> bool {
        if (!pData || dwLength == 0) return Fail(ZAFO_ERR_PARAMETER);
        return WithDevice(lUserID,
                          [&](Device& device) { return StoreConfig(device, BytesAt(pData, dwLength)); });
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CustomConfig(int32_t lUserID, uint32_t dwCommand, const void* pInput,
                                          uint32_t dwInputLength, void* pBuffer, uint32_t dwBufferSize,
                                          uint32_t* pLength) {
    return DeviceCall(lUserID, [&](Device& device) -> bool {
        if (!pInput || !pBuffer || dwBufferSize == 0 || !pLength) return Fail(ZAFO_ERR_PARAMETER);
        return CustomConfig(device, dwCommand, BytesAt(pInput, dwInputLength),
                            MutableBytesAt(pBuffer, dwBufferSize), pLength);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDVRWorkState(int32_t lUserID, ZAFO_DVR_WORKSTATE* pState) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return Required(pState) && GetWorkState(device, pState); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDVRWorkState_V30(int32_t lUserID, ZAFO_DVR_WORKSTATE_V30* pState) {
    return DeviceCall(lUserID,
                      [&](Device& device) { return Required(pState) && GetWorkState(device, pState); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetVcaDevWorkState(int32_t lUserID, ZAFO_VCA_DEV_WORKSTATUS* pState) {
    return LibraryCall([&] {
        return Required(pState) &&
               WithDevice(lUserID, [&](Device& device) { return GetWorkState(device, pState); });
    });
}

int32_t ZAFO_CALL ZAFO_DVR_GetBMPByTime(int32_t, int32_t, const ZAFO_DVR_TIME_WORDS* pTime,
                                        const char* sPath) {
    SetLastError(sPath && ReadTimeSpan(pTime, pTime) ? ZAFO_ERR_UNSUPPORTED : ZAFO_ERR_PARAMETER);
    return ZAFO_INVALID_HANDLE;
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CommandDevice(int32_t, uint32_t, const void*, uint32_t) {
    return ZAFO_FALSE;
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetSimAbilityPath(const char*, const char*) {
    return ZAFO_TRUE;
}
