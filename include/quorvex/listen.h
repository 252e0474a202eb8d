/* Listening servers, to which devices connect by themselves. The messages are those of alarm.h.
 *
 * Anyone who can reach the port can send an alarm, and claim any address and serial number in it. Only the
 * connection's address is the library's own finding.
 *
 * A server listens on port wLocalPort of sLocalAddress, an IPv4 or IPv6 address, or NULL for every IPv4
 * address. Text that is neither, or an
 * address and port that a server has already, is ZAFO_ERR_PARAMETER; a port that can't be had is
 * ZAFO_ERR_LISTEN. Callbacks run on the server's threads, several at once, and may stop any server. */
#ifndef QUORVEX_LISTEN_H
#define QUORVEX_LISTEN_H

#include <quorvex/callbacks.h>

typedef enum ZAFO_SERVER_MODE {
    ZAFO_SERVER_TCP = 0,
    ZAFO_SERVER_UDP = 1 /**< Only tells devices their address as it is seen from here. */
} ZAFO_SERVER_MODE;

/** Starts a server for alarms, and returns a handle or ZAFO_INVALID_HANDLE. They go to cbMessage, or to the
 * library's message callback if that is NULL. Up to 10 servers have a handle; one more is
 * ZAFO_ERR_TOO_MANY_SESSIONS. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_StartListen_V30(const char* sLocalAddress, uint16_t wLocalPort,
                                                    ZAFO_MESSAGE_CALLBACK cbMessage, void* pUser);

/** Stops a server, and waits for its callbacks on other threads. A handle that is not open is
 * ZAFO_ERR_CALL_ORDER. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopListen_V30(int32_t lListenHandle);

/** Starts the one server without a handle, whose alarms go to the library's message callback.
 * ZAFO_ERR_CALL_ORDER when it is running already. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StartListen(const char* sLocalAddress, uint16_t wLocalPort);

/** Stops that server. ZAFO_ERR_CALL_ORDER when it is not running. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopListen(void);

/** Starts a server for push-mode devices, and returns one of the same 10 handles or ZAFO_INVALID_HANDLE.
 * byMode is a ZAFO_SERVER_MODE; another is ZAFO_ERR_PARAMETER. Alarms go to the library's message callback.
 * Unlike the others, this server takes a frame's length as big-endian. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_StartServer(const char* sLocalAddress, uint16_t wLocalPort,
                                                uint8_t byMode);

/** The same as ZAFO_DVR_StopListen_V30. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopServer(int32_t lServerHandle);

#endif
