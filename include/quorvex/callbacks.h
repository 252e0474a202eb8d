/* The callbacks that hold for the whole library: exceptions, alarm messages, and the questions about
 * devices that register themselves. The last ZAFO_DVR_Cleanup forgets them all.
 *
 * A callback may call the library, except ZAFO_DVR_Cleanup. What it is pointed to is valid until it returns.
 * A setter replaces the callback and its user value as one, and returns once no call with the old ones is
 * running or can start, except a call on the setter's own thread: then the old user value may be freed.
 *
 * The same holds for a session's callbacks: when the export that stops a handle, ZAFO_DVR_Logout_V30 or the
 * last ZAFO_DVR_Cleanup returns, none of the callbacks that it ended is running, and none starts again. These
 * waits have no limit, so a callback must never wait for a thread that may be stopping it, nor for a lock
 * that such a thread holds: both would wait for ever. Copy the data and return. docs/guides/callbacks.md has
 * the whole of it.
 *
 * Stack: a callback runs on a thread of the library with at least 1 MiB of stack, and may use 768 KiB of it.
 * Only the stream header (ZAFO_STREAM_HEADER) of a live view that starts without blocking, or that is back
 * after a reconnection, comes on the view's own thread of 256 KiB: there a callback may use 128 KiB.
 *
 * C++ exceptions: a callback must not let one out. On Linux the library catches it at the latest where its
 * own thread began, and the session stops receiving as if its link had broken. The 32-bit Windows library
 * can't pass one through its frames, and the process ends ("terminate called after throwing ..."). */
#ifndef QUORVEX_CALLBACKS_H
#define QUORVEX_CALLBACKS_H

#include <quorvex/types.h>

/** What happened in the background. Unless noted, the handle is that of the session concerned. */
typedef enum ZAFO_EXCEPTION_TYPE {
    ZAFO_EXCEPTION_DEVICE_LOST = 0x8000, /**< A keep-alive failed, or a registered device fell silent. */
    ZAFO_EXCEPTION_VOICE = 0x8001,
    ZAFO_EXCEPTION_ALARM = 0x8002,
    ZAFO_EXCEPTION_LIVE_VIEW = 0x8003,
    ZAFO_EXCEPTION_SERIAL = 0x8004,
    ZAFO_EXCEPTION_LIVE_VIEW_RECONNECTING = 0x8005,
    ZAFO_EXCEPTION_ALARM_RECONNECTING = 0x8006,
    ZAFO_EXCEPTION_SERIAL_RECONNECTING = 0x8007,
    ZAFO_EXCEPTION_SERIAL_RECONNECTED = 0x8008,
    ZAFO_EXCEPTION_PLAYBACK = 0x8010,
    ZAFO_EXCEPTION_DISK_FORMAT = 0x8011,
    ZAFO_EXCEPTION_PASSIVE_DECODE = 0x8012,
    ZAFO_EXCEPTION_EMAIL_TEST = 0x8013,
    ZAFO_EXCEPTION_BACKUP = 0x8014,
    ZAFO_EXCEPTION_LIVE_VIEW_RECONNECTED = 0x8015,
    ZAFO_EXCEPTION_ALARM_RECONNECTED = 0x8016,
    ZAFO_EXCEPTION_DEVICE_BACK = 0x8017, /**< The device answers again. The handle is the user ID. */
    ZAFO_EXCEPTION_NETWORK_FLOW_TEST = 0x8018,
    ZAFO_EXCEPTION_PICTURE_VIEW_RECONNECTING = 0x8019,
    ZAFO_EXCEPTION_PICTURE_VIEW_RECONNECTED = 0x8020,
    ZAFO_EXCEPTION_PICTURE_VIEW = 0x8021,
    ZAFO_EXCEPTION_LISTEN_BACKLOG = 0x8022,      /**< The listening servers hold all they may hold. */
    ZAFO_EXCEPTION_LISTEN_MESSAGE_LOST = 0x8023, /**< A listening server could not queue a message. */
    ZAFO_EXCEPTION_DEVICE_REGISTERED = 0x8030
} ZAFO_EXCEPTION_TYPE;

/** Where a message came from. A member means something only when its flag is set. */
typedef struct ZAFO_DVR_ALARMER_INFO {
    uint8_t byUserIDValid;
    uint8_t bySerialNumberValid;
    uint8_t byField60Valid;
    uint8_t byField64Valid;
    uint8_t byField96Valid;
    uint8_t byDevicePortValid;
    uint8_t byDeviceAddressValid;
    uint8_t byConnectionValid; /**< For sConnectionAddress and wConnectionPort. */
    int32_t lUserID;
    char sSerialNumber[48];
    uint32_t dwField60; /**< This and the next two are as the device sent them to a listening server. */
    char sField64[32];
    uint8_t byField96[6];
    uint16_t wDevicePort;
    char sDeviceAddress[128];
    char sConnectionAddress[128]; /**< The peer of the connection that the message came on. */
    uint8_t byAddressFamily;      /**< 0 IPv4, 1 IPv6. */
    uint8_t byReserved361;
    uint16_t wConnectionPort;
    uint8_t byReserved364[12];
} ZAFO_DVR_ALARMER_INFO;

/** A device that registers itself, or is gone. The texts have no terminator when they are full. */
typedef struct ZAFO_DVR_PUSH_DEVICE_INFO {
    char sDeviceID[32];
    char sPassword[16];
    char sSerialNumber[48];
    uint32_t dwDeviceType;
    uint8_t byLogon; /**< 1: it is registering. 0: it logged out, fell silent or registered again. */
    uint8_t byHeartbeatClass;
    uint8_t byReserved102[14];
} ZAFO_DVR_PUSH_DEVICE_INFO;

/** Filled in by the register callback. */
typedef struct ZAFO_DVR_PUSH_HEARTBEAT_PARAM {
    uint16_t wHeartbeatTime; /**< Seconds; 0 means 15. */
    uint8_t byOvertimes;     /**< Missed heartbeats until the device counts as gone; 0 means 3. */
    uint8_t byReserved3[13];
} ZAFO_DVR_PUSH_HEARTBEAT_PARAM;

/** A live view that a registered device offers. */
typedef struct ZAFO_DVR_LIVE_VIEW_OFFER {
    uint32_t dwChannel;
    uint8_t byLinkMode;
    uint8_t byStreamType;
    uint8_t byField6;
    uint8_t byReserved7[5];
    uint32_t dwRequestID;
} ZAFO_DVR_LIVE_VIEW_OFFER;

typedef enum ZAFO_PLAYBACK_OFFER_KIND {
    ZAFO_PLAYBACK_OFFER_BY_NAME = 1,
    ZAFO_PLAYBACK_OFFER_BY_TIME = 2
} ZAFO_PLAYBACK_OFFER_KIND;

/** A playback that a registered device offers. */
typedef struct ZAFO_DVR_PLAYBACK_OFFER {
    uint8_t byKind; /**< A ZAFO_PLAYBACK_OFFER_KIND, which picks the member of uRecording. */
    uint8_t byReserved1[3];
    union {
        char sFileName[100];
        struct {
            uint32_t dwChannel;
            ZAFO_DVR_TIME_WORDS struStartTime;
            ZAFO_DVR_TIME_WORDS struStopTime;
        } struByTime;
    } uRecording;
    uint32_t dwRequestID; /**< 0 from older devices. */
    uint8_t byReserved108[44];
} ZAFO_DVR_PLAYBACK_OFFER;

/** A picture view that a registered device offers. */
typedef struct ZAFO_DVR_PICTURE_VIEW_OFFER {
    int32_t lUserID;
    uint8_t byField4[16];
    int32_t lHandle;
    uint16_t wField24;
    uint16_t wDataLength;
    uint8_t byData[132];
} ZAFO_DVR_PICTURE_VIEW_OFFER;

/** Runs on up to 10 threads of the library at once, so not always in order. ZAFO_DVR_GetLastError gives the
 *  cause, where one is known. A stop drops its handle's exceptions that are still queued, but does not wait
 *  for one that is being delivered. */
typedef void(ZAFO_CALL* ZAFO_EXCEPTION_CALLBACK)(uint32_t dwType, int32_t lUserID, int32_t lHandle,
                                                 void* pUser);

/** The five forms of the message callback. It runs on the thread that received the message; lCommand says
 *  which record the buffer holds. */
typedef void(ZAFO_CALL* ZAFO_MESSAGE_BY_ADDRESS_CALLBACK)(int32_t lCommand, const char* sDeviceAddress,
                                                          const void* pBuffer, uint32_t dwLength);
typedef void(ZAFO_CALL* ZAFO_MESSAGE_BY_USER_ID_CALLBACK)(int32_t lCommand, int32_t lUserID,
                                                          const void* pBuffer, uint32_t dwLength);
typedef void(ZAFO_CALL* ZAFO_MESSAGE_WITH_PORT_CALLBACK)(int32_t lCommand, const char* sDeviceAddress,
                                                         const void* pBuffer, uint32_t dwLength,
                                                         uint32_t dwPort);
typedef void(ZAFO_CALL* ZAFO_MESSAGE_WITH_USER_CALLBACK)(int32_t lCommand, const char* sDeviceAddress,
                                                         const void* pBuffer, uint32_t dwLength, void* pUser);
typedef void(ZAFO_CALL* ZAFO_MESSAGE_CALLBACK)(int32_t lCommand, const ZAFO_DVR_ALARMER_INFO* pAlarmer,
                                               const void* pBuffer, uint32_t dwLength, void* pUser);

/** Returns 0 to accept a registration. It runs on a thread of the listening server that the device registered
 *  at. For a device that is gone, pHeartbeat is NULL and the result ignored; when the device fell silent or
 *  closed its link, this comes on a library thread of that device's own. */
typedef int32_t(ZAFO_CALL* ZAFO_REGISTER_CALLBACK)(int32_t lUserID, const ZAFO_DVR_PUSH_DEVICE_INFO* pDevice,
                                                   ZAFO_DVR_PUSH_HEARTBEAT_PARAM* pHeartbeat, void* pUser);

/** These announce a session that a registered device has started, and return 0 to accept it. They run on a
 *  thread of the listening server. */
typedef int32_t(ZAFO_CALL* ZAFO_LIVE_VIEW_OFFER_CALLBACK)(int32_t lUserID, int32_t lHandle,
                                                          const ZAFO_DVR_LIVE_VIEW_OFFER* pOffer,
                                                          void* pUser);
typedef int32_t(ZAFO_CALL* ZAFO_PLAYBACK_OFFER_CALLBACK)(int32_t lUserID, int32_t lHandle,
                                                         const ZAFO_DVR_PLAYBACK_OFFER* pOffer, void* pUser);
typedef int32_t(ZAFO_CALL* ZAFO_VOICE_OFFER_CALLBACK)(int32_t lUserID, int32_t lHandle, uint32_t dwChannel,
                                                      uint8_t byAudioType, void* pUser);
typedef int32_t(ZAFO_CALL* ZAFO_ALARM_OFFER_CALLBACK)(int32_t lUserID, int32_t lHandle, void* pUser);
typedef int32_t(ZAFO_CALL* ZAFO_PICTURE_VIEW_OFFER_CALLBACK)(const ZAFO_DVR_PICTURE_VIEW_OFFER* pOffer,
                                                             void* pUser);

/** Sets where exceptions go: to the window if there is one, else to the callback, else nowhere.
 *  A window gets dwMessage with the type and the handle as its parameters. Only Windows has windows:
 *  elsewhere, pass NULL. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetExceptionCallBack_V30(uint32_t dwMessage, ZAFO_HWND hWindow,
                                                               ZAFO_EXCEPTION_CALLBACK cbException,
                                                               void* pUser);

/** Changes the window, hWindow, and the message, dwMessage, for exceptions, and keeps the callback. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDVRMessage(uint32_t dwMessage, ZAFO_HWND hWindow);

/** Sets the message callback, in the form that tells most about the sender. There is one message callback:
 *  the last of these five calls wins, and NULL switches delivery off. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDVRMessageCallBack_V30(ZAFO_MESSAGE_CALLBACK cbMessage, void* pUser);

/** Sets the message callback, in the form with the device's address and a user value. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDVRMessageCallBack(ZAFO_MESSAGE_WITH_USER_CALLBACK cbMessage,
                                                            void* pUser);

/** Sets the message callback, in the form with the device's address. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDVRMessCallBack(ZAFO_MESSAGE_BY_ADDRESS_CALLBACK cbMessage);

/** Sets the message callback, in the form with the user ID. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDVRMessCallBack_EX(ZAFO_MESSAGE_BY_USER_ID_CALLBACK cbMessage);

/** Sets the message callback, in the form with the device's address and port. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDVRMessCallBack_NEW(ZAFO_MESSAGE_WITH_PORT_CALLBACK cbMessage);

/** Sets who decides on devices that register themselves. Without a callback, all are refused. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetRegisterCallBack(ZAFO_REGISTER_CALLBACK cbRegister, void* pUser);

/** Sets who decides on live views that registered devices start. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPreviewResponseCallBack(ZAFO_LIVE_VIEW_OFFER_CALLBACK cbOffer,
                                                                 void* pUser);

/** Sets who decides on playbacks that registered devices start. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPlaybackResponseCallBack(ZAFO_PLAYBACK_OFFER_CALLBACK cbOffer,
                                                                  void* pUser);

/** Sets who decides on voice talks that registered devices start. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetVoiceResponseCallBack(ZAFO_VOICE_OFFER_CALLBACK cbOffer,
                                                               void* pUser);

/** Sets who decides on alarm channels that registered devices open. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetAlarmSetupResponseCallBack(ZAFO_ALARM_OFFER_CALLBACK cbOffer,
                                                                    void* pUser);

/** Sets who decides on picture views that registered devices start. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPicViewResponseCallBack(ZAFO_PICTURE_VIEW_OFFER_CALLBACK cbOffer,
                                                                 void* pUser);

#endif
