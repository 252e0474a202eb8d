/* Passive decode: the application pushes a stream of its own to a decoder channel. */
#ifndef QUORVEX_PASSIVE_DECODE_H
#define QUORVEX_PASSIVE_DECODE_H

#include <quorvex/types.h>

#define ZAFO_MAX_PASSIVE_DECODE_BLOCK 524287

typedef enum ZAFO_PASSIVE_PROTOCOL { ZAFO_PASSIVE_TCP = 0, ZAFO_PASSIVE_UDP = 1 } ZAFO_PASSIVE_PROTOCOL;

typedef enum ZAFO_PASSIVE_STATUS {
    ZAFO_PASSIVE_READY = 1,
    ZAFO_PASSIVE_PAUSED = 2,
    ZAFO_PASSIVE_RESUMED = 3, /**< Also after the library has made a lost link again. */
    ZAFO_PASSIVE_DECODE_ERROR = 4,
    ZAFO_PASSIVE_HEARTBEAT = 5
} ZAFO_PASSIVE_STATUS;

typedef struct ZAFO_DVR_PASSIVE_DECODE_PARAM {
    uint16_t wProtocol;         /**< ZAFO_PASSIVE_PROTOCOL; any other value counts as TCP. */
    uint16_t wPort;             /**< Where UDP data goes. */
    ZAFO_DVR_IPADDR struSource; /**< IPv4 only. */
    uint8_t byStreamMode;       /**< In mode 1, a device may take blocks without their being announced. */
    uint8_t byReserved149[3];
} ZAFO_DVR_PASSIVE_DECODE_PARAM;

typedef struct ZAFO_DVR_PASSIVE_DECODE_CONTROL {
    uint32_t dwSize; /**< Not checked. */
    uint32_t dwCode;
    uint32_t dwParameter;
    uint8_t byMoreParameters[16];
} ZAFO_DVR_PASSIVE_DECODE_CONTROL;

/**
 * Opens a session and returns its handle, or ZAFO_INVALID_HANDLE. A lost link is made again; when that is
 * switched off or the device forbids it, ZAFO_EXCEPTION_PASSIVE_DECODE is posted and the session awaits its
 * stop.
 */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_MatrixStartPassiveDecode(int32_t lUserID, int32_t lChannel,
                                                             const ZAFO_DVR_PASSIVE_DECODE_PARAM* pParam);

/** Ends a session, whatever the device answers. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixStopPassiveDecode(int32_t lHandle);

/**
 * Sends the block of dwLength bytes at pData, at most ZAFO_MAX_PASSIVE_DECODE_BLOCK, and succeeds once all
 * of it has left; a NULL pData or a longer block is ZAFO_ERR_PARAMETER.
 * Fails with ZAFO_ERR_DEVICE_BUSY while the device pauses or the link is down, and with ZAFO_ERR_SEND after
 * 2 seconds. A block that the device has by then been told of may still follow.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSendData(int32_t lHandle, const void* pData, uint32_t dwLength);

/** The device's latest ZAFO_PASSIVE_STATUS, or -1; with ZAFO_ERR_CALL_ORDER while it has sent none. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_MatrixGetPassiveDecodeStatus(int32_t lHandle);

/** Steers a channel's passive decode. The codes are the device's. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixPassiveDecodeControl(
    int32_t lUserID, int32_t lChannel, const ZAFO_DVR_PASSIVE_DECODE_CONTROL* pControl);

#endif
