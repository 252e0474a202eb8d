/* Requests to a device that registered itself at a listening server (listen.h, ZAFO_DVR_SetRegisterCallBack).
 *
 * Such a device can't be connected to. These calls ask it to open a link to a listening server; the session
 * then reaches the application through the matching response callback of callbacks.h.
 *
 * The library checks no password: the register callback does. A device-opened link carries no credential at
 * all, only a user ID, so accept only the offers that were asked for. */
#ifndef QUORVEX_PUSH_H
#define QUORVEX_PUSH_H

#include <quorvex/callbacks.h>
#include <quorvex/sdk.h>

/** The record of ZAFO_MESSAGE_6001, which a device sends over its registration. */
typedef struct ZAFO_DVR_ALARM_6001_INFO {
    uint32_t dwField0;
    uint32_t dwField4;
    uint8_t byField8[32];
    uint32_t dwField40;
    uint8_t byReserved44[32];
    uint32_t dwField76;
    uint32_t dwField80;
    uint8_t byReserved84[32];
} ZAFO_DVR_ALARM_6001_INFO;

typedef struct ZAFO_DVR_PUSH_PREVIEW_REQUEST {
    uint8_t byLinkMode; /**< 0 TCP, 1 UDP. */
    uint8_t byStreamType;
    ZAFO_DVR_IPADDR struAddress; /**< Where the device is to connect. */
    uint16_t wPort;
    uint16_t wField148;
    uint8_t byField150;
    uint8_t byDeviceServes; /**< Set: the device answers with an address of its own, and only byStreamType
                                 is sent. */
    uint8_t byField152;
    uint8_t byReserved153;
} ZAFO_DVR_PUSH_PREVIEW_REQUEST;

/** Without byDeviceServes, only dwRequestID is written. */
typedef struct ZAFO_DVR_PUSH_PREVIEW_RESULT {
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wField144;
    uint16_t wField146;
    uint32_t dwRequestID; /**< Comes back in the offer. Requests within one millisecond share it. */
} ZAFO_DVR_PUSH_PREVIEW_RESULT;

/** Here and below, only the IPv4 address counts, and one that is not valid travels as 0. */
typedef struct ZAFO_DVR_PUSH_PLAYBACK_REQUEST {
    uint8_t byKind; /**< A ZAFO_PLAYBACK_OFFER_KIND, which picks the member of uRecording. */
    uint8_t byReserved1[3];
    union {
        char sFileName[100];
        struct {
            uint16_t wChannel;
            uint8_t byReserved6[2];
            ZAFO_DVR_TIME_WORDS struStartTime;
            ZAFO_DVR_TIME_WORDS struStopTime;
        } struByTime;
    } uRecording;
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wPort;
    uint8_t byReserved250[2];
    uint32_t dwRequestID; /**< Written on success; comes back in the offer. */
} ZAFO_DVR_PUSH_PLAYBACK_REQUEST;

typedef struct ZAFO_DVR_PUSH_VOICE_REQUEST {
    uint8_t byField0;
    uint8_t byReserved1[3];
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wPort;
} ZAFO_DVR_PUSH_VOICE_REQUEST;

typedef struct ZAFO_DVR_PUSH_ALARM_REQUEST {
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wPort;
} ZAFO_DVR_PUSH_ALARM_REQUEST;

/** Asks for a live view. Without byDeviceServes, an unknown link mode is ZAFO_ERR_PARAMETER. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PreviewRequest(int32_t lUserID, int32_t lChannel,
                                                     const ZAFO_DVR_PUSH_PREVIEW_REQUEST* pRequest,
                                                     ZAFO_DVR_PUSH_PREVIEW_RESULT* pResult);

/** Asks for a playback. An unknown kind is ZAFO_ERR_PARAMETER. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PlaybackRequest(int32_t lUserID,
                                                      ZAFO_DVR_PUSH_PLAYBACK_REQUEST* pRequest);

/** Asks for a voice talk. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_VoiceRequest(int32_t lUserID,
                                                   const ZAFO_DVR_PUSH_VOICE_REQUEST* pRequest);

/** Asks for a link that carries the device's alarms. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmSetupRequest(int32_t lUserID,
                                                        const ZAFO_DVR_PUSH_ALARM_REQUEST* pRequest);

/** Asks the device to end a live view. The identifier, dwIdentifier, is sent as it stands; the handle stays
 * to be stopped.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClosePreview(int32_t lUserID, uint32_t dwIdentifier);

/** The same for a playback. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClosePlayBack(int32_t lUserID, uint32_t dwIdentifier);

/** Sets how the sessions that devices start from now on are served. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPushModeParam(const ZAFO_DVR_PUSH_MODE_PARAM* pParam);

#endif
