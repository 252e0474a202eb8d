/* Actions of one command each. A missing pointer is ZAFO_ERR_PARAMETER unless it is said to be optional. */
#ifndef QUORVEX_TOOLS_H
#define QUORVEX_TOOLS_H

#include <quorvex/capture_alarms.h>
#include <quorvex/config/continuous_shoot.h>
#include <quorvex/shapes.h>

typedef struct ZAFO_DVR_MANUAL_RECORD_PARAM {
    ZAFO_DVR_STREAM_INFO struStream;
    uint32_t dwField72;
} ZAFO_DVR_MANUAL_RECORD_PARAM;

typedef struct ZAFO_DVR_ALARMOUT_STATUS {
    uint8_t byOutput[4]; /**< 1 is on. */
} ZAFO_DVR_ALARMOUT_STATUS;

typedef struct ZAFO_DVR_ALARMOUT_STATUS_V30 {
    uint8_t byOutput[96];
} ZAFO_DVR_ALARMOUT_STATUS_V30;

typedef struct ZAFO_DVR_DEAD_PIXEL_PARAM {
    uint32_t dwSize; /**< Not checked. */
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12;
    uint8_t byReserved16[12];
} ZAFO_DVR_DEAD_PIXEL_PARAM;

typedef struct ZAFO_VPD_SHUTTER {
    uint32_t dwField0;
    uint32_t dwField4;
    uint8_t byReserved8[60];
} ZAFO_VPD_SHUTTER;

typedef struct ZAFO_DVR_JPEG_PARAM {
    uint16_t wPictureSize;
    uint16_t wQuality;
} ZAFO_DVR_JPEG_PARAM;

typedef struct ZAFO_DVR_MANUAL_SNAP_COND {
    uint8_t byField0[24]; /**< Sent as it stands. */
} ZAFO_DVR_MANUAL_SNAP_COND;

typedef struct ZAFO_DVR_HISTORIC_DATA_INFO {
    uint32_t dwSize;
    uint32_t dwCount;
    uint8_t byReserved8[16];
} ZAFO_DVR_HISTORIC_DATA_INFO;

/** Succeeds when the device answers. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_TestDVRAlive(int32_t lUserID);

/** Restarts the device. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_RebootDVR(int32_t lUserID);

/** Switches the device off. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ShutDownDVR(int32_t lUserID);

/** Has the device store its settings. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SaveConfig(int32_t lUserID);

/** Has the device restore its default settings. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_RestoreConfig(int32_t lUserID);

/** Enables the keys of the front panel. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StartPanelKey(int32_t lUserID);

/** Disables them. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopPanelKey(int32_t lUserID);

/** Locks the front panel. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_LockPanel(int32_t lUserID);

/** Unlocks it. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UnLockPanel(int32_t lUserID);

/** Presses one of its keys: lKey is the device's key code, sent as it is. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClickKey(int32_t lUserID, int32_t lKey);

/** Works the door bell. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DoorBellControl(int32_t lUserID);

/** Chooses the live view on the device's own output; dwValue is the device's own view word, sent as it is. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_Preview(int32_t lUserID, uint32_t dwValue);

/** Chooses a single live view there; dwValue is the device's own word for it, sent as it is. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PreviewOne(int32_t lUserID, uint32_t dwValue);

/** Plays a span of recordings on the device's own output. An invalid span is ZAFO_ERR_PARAMETER. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PlayBackByTimeLocDisplay(int32_t lUserID, int32_t lChannel,
                                                               const ZAFO_DVR_TIME_WORDS* pStartTime,
                                                               const ZAFO_DVR_TIME_WORDS* pStopTime);

/** Plays the recorded file named sFileName (the device's own name, as a search gives it) there.
 *  Errors: ZAFO_ERR_PARAMETER for a NULL sFileName. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PlayBackByNameLocDisplay(int32_t lUserID, const char* sFileName);

/**
 * Controls that playback by dwControlCode. The codes are 5 to 8, 18 and 19 of ZAFO_DVR_PlayBackControl;
 * others are ZAFO_ERR_PARAMETER.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PlayControlLocDisplay(int32_t lUserID, uint32_t dwControlCode);

/** Stops that playback. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopLocDisplayPlay(int32_t lUserID);

/** Has the device record a channel; lRecordType is the device's record type, sent as it is. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StartDVRRecord(int32_t lUserID, int32_t lChannel, int32_t lRecordType);

/** Ends that recording. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopDVRRecord(int32_t lUserID, int32_t lChannel);

/** Has the device record a stream. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StartManualRecord(int32_t lUserID,
                                                        const ZAFO_DVR_MANUAL_RECORD_PARAM* pParam);

/** Ends that recording. Only struStream is read. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopManualRecord(int32_t lUserID,
                                                       const ZAFO_DVR_MANUAL_RECORD_PARAM* pParam);

/** Switches alarm output number lOutput to the state lValue, sent as it is. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetAlarmOut(int32_t lUserID, int32_t lOutput, int32_t lValue);

/** Reads the first four alarm outputs. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetAlarmOut(int32_t lUserID, ZAFO_DVR_ALARMOUT_STATUS* pStatus);

/** Reads all alarm outputs. For a device before version 3.0 only four entries are written. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetAlarmOut_V30(int32_t lUserID, ZAFO_DVR_ALARMOUT_STATUS_V30* pStatus);

/** Resets a channel's lens. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ResetLens(int32_t lUserID, int32_t lChannel);

/** Focuses it once. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FocusOnePush(int32_t lUserID, int32_t lChannel);

/** Runs the shutter compensation. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ShutterCompensation(int32_t lUserID);

/** Corrects a dead pixel of a channel's sensor. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CorrectDeadPixel(int32_t lUserID, int32_t lChannel,
                                                       const ZAFO_DVR_DEAD_PIXEL_PARAM* pParam);

/** Sets a channel's shutter. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_VPD_SetShutter(int32_t lUserID, int32_t lChannel,
                                                 const ZAFO_VPD_SHUTTER* pShutter);

/** Takes a series of pictures. A wrong dwSize is ZAFO_ERR_PARAMETER. A success leaves the last error as it
 * was before the call. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ContinuousShoot(int32_t lUserID,
                                                      const ZAFO_DVR_CONTINUOUS_SHOOT* pShoot);

/**
 * Sends the dwCount pictures at pData, each dwWidth by dwHeight, for processing: dwCount * (dwWidth *
 * dwHeight + 2) * 2 bytes. 4 GB or more is ZAFO_ERR_PARAMETER, and so is a NULL pData.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_VPD_SendPicture(int32_t lUserID, uint32_t dwCount, const void* pData,
                                                  uint32_t dwWidth, uint32_t dwHeight);

/**
 * Has the device take a picture, and writes it to the file at sPath, made or overwritten. Errors:
 * ZAFO_ERR_PARAMETER for a NULL pParam or sPath, ZAFO_ERR_CREATE_FILE, ZAFO_ERR_WRITE_FILE. The picture
 * is written beside sPath and takes its place only when whole, so a failure leaves an existing file as it
 * was and no partial one behind.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CaptureJPEGPicture(int32_t lUserID, int32_t lChannel,
                                                         const ZAFO_DVR_JPEG_PARAM* pParam,
                                                         const char* sPath);

/** The same into a buffer; pLength may be NULL. A picture that does not fit is ZAFO_ERR_BUFFER_TOO_SMALL,
 *  with its length in *pLength; after another failure that is 0 when no picture came. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CaptureJPEGPicture_NEW(int32_t lUserID, int32_t lChannel,
                                                             const ZAFO_DVR_JPEG_PARAM* pParam, void* pBuffer,
                                                             uint32_t dwBufferSize, uint32_t* pLength);

/**
 * Has a capture camera take pictures. Set pPicture1 and pPicture2 to NULL or to writable buffers of 2 MB
 * each, which get dwPictureLength1 and dwPictureLength2 bytes. No pointer is changed. Lengths beyond the
 * reply are ZAFO_ERR_BAD_DATA.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ManualSnap(int32_t lUserID, const ZAFO_DVR_MANUAL_SNAP_COND* pCond,
                                                 ZAFO_DVR_SNAP_RESULT* pResult);

/**
 * Fetches a stored capture in the same way, with all five pictures. Their lengths must add up to the reply.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetHistoricData(int32_t lUserID, int32_t lChannel,
                                                      ZAFO_DVR_SNAP_RESULT* pResult);

/** Counts the stored captures. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetHistoricDataInfo(int32_t lUserID, int32_t lChannel,
                                                          ZAFO_DVR_HISTORIC_DATA_INFO* pInfo);

/** Deletes them. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClearHistoricData(int32_t lUserID, int32_t lChannel);

/**
 * Writes the device's whole configuration to the file at sPath, made or overwritten. Errors:
 * ZAFO_ERR_PARAMETER for a NULL sPath, ZAFO_ERR_CREATE_FILE, ZAFO_ERR_WRITE_FILE. The configuration is
 * written beside sPath and takes its place only when whole, so a failure leaves an existing file as it was
 * and no partial one behind.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetConfigFile(int32_t lUserID, const char* sPath);

/** The same into a buffer. With no buffer and a size of 0 it only gives the length. After a failure *pLength
 *  holds the length that the device announced, so that a buffer too small tells the size it needs, or 0
 *  when no reply came. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetConfigFile_V30(int32_t lUserID, void* pBuffer, uint32_t dwBufferSize,
                                                        uint32_t* pLength);

/** The same without the length. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetConfigFile_EX(int32_t lUserID, void* pBuffer, uint32_t dwBufferSize);

/**
 * Sends such a file, at sPath, back. A NULL sPath is ZAFO_ERR_PARAMETER; a file that cannot be read whole is
 * ZAFO_ERR_OPEN_FILE, one too large for the memory ZAFO_ERR_OUT_OF_RESOURCES.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetConfigFile(int32_t lUserID, const char* sPath);

/** The same from a buffer. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetConfigFile_EX(int32_t lUserID, const void* pData, uint32_t dwLength);

/**
 * Sends the device's own command word dwCommand with the dwInputLength bytes at pInput, and copies its raw
 * reply into the caller's pBuffer of dwBufferSize bytes, its length to *pLength. Errors: ZAFO_ERR_PARAMETER
 * for any NULL pointer or a dwBufferSize of 0, ZAFO_ERR_BUFFER_TOO_SMALL for a reply that pBuffer cannot
 * hold, whose length *pLength then holds (0 after a failure without a reply).
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CustomConfig(int32_t lUserID, uint32_t dwCommand, const void* pInput,
                                                   uint32_t dwInputLength, void* pBuffer,
                                                   uint32_t dwBufferSize, uint32_t* pLength);

/**
 * No device offers this: always -1, with ZAFO_ERR_PARAMETER for a NULL sPath or a bad pTime and
 * ZAFO_ERR_UNSUPPORTED otherwise.
 */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_GetBMPByTime(int32_t lUserID, int32_t lChannel,
                                                 const ZAFO_DVR_TIME_WORDS* pTime, const char* sPath);

/** Kept for older programs. Ignores dwCommand, pInput and dwInputLength, does nothing and returns
 * ZAFO_FALSE. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CommandDevice(int32_t lUserID, uint32_t dwCommand, const void* pInput,
                                                    uint32_t dwInputLength);

/** Kept for older programs. Ignores sFirstPath and sSecondPath, does nothing and returns ZAFO_TRUE. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetSimAbilityPath(const char* sFirstPath, const char* sSecondPath);

#endif
