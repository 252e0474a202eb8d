/* Transparent channels: raw bytes to and from a device's serial port, an alarm host's serial channel or the
 * debug channel of an analysis algorithm.
 *
 * A channel's callback runs on a thread of the channel, and its data is valid until it returns. A lost link
 * is opened again if ZAFO_DVR_SetReconnect allows it, with ZAFO_EXCEPTION_SERIAL_RECONNECTING before each
 * attempt and ZAFO_EXCEPTION_SERIAL_RECONNECTED after the one that succeeds. Otherwise, and for a push-mode
 * device, ZAFO_EXCEPTION_SERIAL is posted. */
#ifndef QUORVEX_SERIAL_H
#define QUORVEX_SERIAL_H

#include <quorvex/types.h>

enum { ZAFO_SERIAL_BLOCK_SIZE = 1016 /**< The most data that one packet or command carries. */ };

typedef void(ZAFO_CALL* ZAFO_SERIAL_CALLBACK)(int32_t lSerialHandle, const char* pData, uint32_t dwLength,
                                              void* pUser);

typedef void(ZAFO_CALL* ZAFO_ALGO_DEBUG_CALLBACK)(int32_t lSerialHandle, int32_t lPort, const char* pData,
                                                  uint32_t dwLength, void* pUser);

typedef enum ZAFO_ALARM_HOST_SERIAL_KIND {
    ZAFO_ALARM_HOST_SERIAL_DATA = 0,
    ZAFO_ALARM_HOST_SERIAL_DEBUG = 1
} ZAFO_ALARM_HOST_SERIAL_KIND;

/** lValue is the device's, and lKind a ZAFO_ALARM_HOST_SERIAL_KIND. */
typedef void(ZAFO_CALL* ZAFO_ALARM_HOST_SERIAL_CALLBACK)(int32_t lSerialHandle, int32_t lValue, int32_t lKind,
                                                         const char* pData, uint32_t dwLength, void* pUser);

/** Opens a channel to serial port lPort, the device's number for it. Returns its handle, or
 *  ZAFO_INVALID_HANDLE. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_SerialStart(int32_t lUserID, int32_t lPort, ZAFO_SERIAL_CALLBACK cbData,
                                                void* pUser);

/**
 * Sends the dwLength bytes at pData, of any length, in packets that each carry lValue. A NULL pData is
 * ZAFO_ERR_PARAMETER.
 *
 * @return ZAFO_FALSE with ZAFO_ERR_SEND while there is no link, or when the data has not left within 3.6 s.
 *         Some of it may then reach the device.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SerialSend(int32_t lSerialHandle, int32_t lValue, const char* pData,
                                                 uint32_t dwLength);

/** Closes the channel and frees the handle. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SerialStop(int32_t lSerialHandle);

/** As ZAFO_DVR_SerialStart, for an algorithm's debug channel. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_AlgoDebugStart(int32_t lUserID, int32_t lPort,
                                                   ZAFO_ALGO_DEBUG_CALLBACK cbData, void* pUser);

/** The same as ZAFO_DVR_SerialSend. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlgoDebugSend(int32_t lSerialHandle, int32_t lValue, const char* pData,
                                                    uint32_t dwLength);

/** The same as ZAFO_DVR_SerialStop. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlgoDebugStop(int32_t lSerialHandle);

/** As ZAFO_DVR_SerialStart, for an alarm host. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_AlarmHostSerialStart(int32_t lUserID, int32_t lPort,
                                                         ZAFO_ALARM_HOST_SERIAL_CALLBACK cbData, void* pUser);

/** The same as ZAFO_DVR_SerialSend. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmHostSerialSend(int32_t lSerialHandle, int32_t lValue,
                                                          const char* pData, uint32_t dwLength);

/** The same as ZAFO_DVR_SerialStop. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AlarmHostSerialStop(int32_t lSerialHandle);

/** Sends the dwLength bytes at pData as one block to serial port dwPort, with dwIndex for the device, without
 *  a channel. A NULL pData, or more than ZAFO_SERIAL_BLOCK_SIZE bytes, is ZAFO_ERR_PARAMETER. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SendToSerialPort(int32_t lUserID, uint32_t dwPort, uint32_t dwIndex,
                                                       const char* pData, uint32_t dwLength);

/** ZAFO_DVR_SendToSerialPort with port 1 and index 0. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SendTo232Port(int32_t lUserID, const char* pData, uint32_t dwLength);

#endif
