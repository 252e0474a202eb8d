/* Steering a camera: pan, tilt, zoom, and its presets, cruises and tracks. The device gives the command
 * numbers their meaning.
 *
 * Most calls come in three forms:
 *   _Other   names a user and a channel, and waits for the device's answer.
 *   (plain)  does the same for the user and channel of a live view.
 *   _EX      writes on the live view's own connection and does not wait, so it is the quickest but can't
 *            report a refusal. It fails with ZAFO_ERR_CALL_ORDER while the live view has no connection,
 *            and with ZAFO_ERR_UNSUPPORTED over RTSP. */
#ifndef QUORVEX_PTZ_H
#define QUORVEX_PTZ_H

#include <quorvex/types.h>

enum { ZAFO_MAX_PTZ_PROTOCOLS = 200, ZAFO_PTZ_CRUISE_SIZE = 128 };

/** The part of the picture to zoom to, in the device's own terms. */
typedef struct ZAFO_DVR_PTZ_ZOOM_FRAME {
    uint32_t dwWords[5];
} ZAFO_DVR_PTZ_ZOOM_FRAME;

typedef struct ZAFO_DVR_PTZ_PROTOCOL {
    uint32_t dwType;
    char sName[16];
} ZAFO_DVR_PTZ_PROTOCOL;

/** The protocols in which a device can steer cameras. */
typedef struct ZAFO_DVR_PTZ_PROTOCOL_LIST {
    uint32_t dwSize;
    ZAFO_DVR_PTZ_PROTOCOL struProtocol[ZAFO_MAX_PTZ_PROTOCOLS];
    uint32_t dwCount;
    uint8_t byReserved4008[8];
} ZAFO_DVR_PTZ_PROTOCOL_LIST;

/** Starts movement dwCommand, or ends it when dwStop is not 0. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZControl_Other(int32_t lUserID, int32_t lChannel, uint32_t dwCommand,
                                                       uint32_t dwStop);
/** The same for a live view. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZControl(int32_t lHandle, uint32_t dwCommand, uint32_t dwStop);
/** The same on a live view's connection. Here dwStop must be 0 or 1. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZControl_EX(int32_t lHandle, uint32_t dwCommand, uint32_t dwStop);

/** Starts movement dwCommand at speed dwSpeed, sent as it is, or ends it when dwStop is not 0. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZControlWithSpeed_Other(int32_t lUserID, int32_t lChannel,
                                                                uint32_t dwCommand, uint32_t dwStop,
                                                                uint32_t dwSpeed);
/** The same for a live view. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZControlWithSpeed(int32_t lHandle, uint32_t dwCommand,
                                                          uint32_t dwStop, uint32_t dwSpeed);
/** The same on a live view's connection. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZControlWithSpeed_EX(int32_t lHandle, uint32_t dwCommand,
                                                             uint32_t dwStop, uint32_t dwSpeed);

/** Applies preset command dwCommand to preset position dwPreset. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZPreset_Other(int32_t lUserID, int32_t lChannel, uint32_t dwCommand,
                                                      uint32_t dwPreset);
/** The same for a live view. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZPreset(int32_t lHandle, uint32_t dwCommand, uint32_t dwPreset);
/** The same on a live view's connection. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZPreset_EX(int32_t lHandle, uint32_t dwCommand, uint32_t dwPreset);

/** Applies cruise command dwCommand to point byPoint of route byRoute, with wValue for the device to
 * interpret. Route and point count from 1 on every device, and so does the value of command 30. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZCruise_Other(int32_t lUserID, int32_t lChannel, uint32_t dwCommand,
                                                      uint8_t byRoute, uint8_t byPoint, uint16_t wValue);
/** The same for a live view. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZCruise(int32_t lHandle, uint32_t dwCommand, uint8_t byRoute,
                                                uint8_t byPoint, uint16_t wValue);
/** The same on a live view's connection. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZCruise_EX(int32_t lHandle, uint32_t dwCommand, uint8_t byRoute,
                                                   uint8_t byPoint, uint16_t wValue);

/** Applies track command dwCommand to the camera's recorded track. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZTrack_Other(int32_t lUserID, int32_t lChannel, uint32_t dwCommand);
/** The same for a live view. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZTrack(int32_t lHandle, uint32_t dwCommand);
/** The same on a live view's connection. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZTrack_EX(int32_t lHandle, uint32_t dwCommand);

/** Passes the dwSize bytes at pData to the camera's PTZ decoder as they are. A NULL pData is
 *  ZAFO_ERR_PARAMETER. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_TransPTZ_Other(int32_t lUserID, int32_t lChannel, const void* pData,
                                                     uint32_t dwSize);
/** The same for a live view. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_TransPTZ(int32_t lHandle, const void* pData, uint32_t dwSize);
/** The same on a live view's connection. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_TransPTZ_EX(int32_t lHandle, const void* pData, uint32_t dwSize);

/** Asks for the control of a camera. ZAFO_TRUE when the device grants it. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPTZCtrl_Other(int32_t lUserID, int32_t lChannel);
/** The same for a live view. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPTZCtrl(int32_t lHandle);

/** Zooms to a part of the picture. Despite its name, this is the form that takes a user and a channel. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZSelZoomIn_EX(int32_t lUserID, int32_t lChannel,
                                                      const ZAFO_DVR_PTZ_ZOOM_FRAME* pFrame);
/** The same for a live view. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PTZSelZoomIn(int32_t lHandle, const ZAFO_DVR_PTZ_ZOOM_FRAME* pFrame);

/** Copies the device's description of cruise route lRoute, as it comes, to ZAFO_PTZ_CRUISE_SIZE bytes at
 * pRoute. Errors: ZAFO_ERR_PARAMETER for a NULL pRoute, ZAFO_ERR_BUFFER_TOO_SMALL for a longer one. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPTZCruise(int32_t lUserID, int32_t lChannel, int32_t lRoute,
                                                   void* pRoute);

/** Lists the device's PTZ protocols. For a device that can't tell, it lists the types 0 to 102 as
 *  "Protocol 0" and so on. Errors: ZAFO_ERR_VERSION_MISMATCH for a reply of the wrong length. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPTZProtocol(int32_t lUserID, ZAFO_DVR_PTZ_PROTOCOL_LIST* pList);

#endif
