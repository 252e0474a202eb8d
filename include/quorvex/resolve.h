/* Finding a device on a dynamic address through the resolve server that it reports to. */
#ifndef QUORVEX_RESOLVE_H
#define QUORVEX_RESOLVE_H

#include <quorvex/types.h>

enum {
    ZAFO_RESOLVED_ADDRESS_SIZE = 16, /**< An IPv4 address and its terminator. */
    ZAFO_RESOLVED_NAME_SIZE = 32,
    ZAFO_RESOLVE_SERIAL_SIZE = 48
};

/**
 * Asks a resolve server for a device's current address and command port. No login is needed.
 *
 * The server is asked in its binary protocol and, if that fails, over HTTP. On port 80 only HTTP is
 * tried, and on port 7071 only the binary protocol. Neither authenticates the server.
 *
 * @param sServerAddress  An IPv4 address or a host name, of at most 128 characters.
 * @param wServerPort     The server's port.
 * @param sDeviceName     wNameLength characters, up to ZAFO_RESOLVED_NAME_SIZE, or NULL.
 * @param sSerialNumber   wSerialLength characters, up to ZAFO_RESOLVE_SERIAL_SIZE, or NULL. One of the two
 *                        must be given, else ZAFO_ERR_PARAMETER, as for a longer one; over HTTP the serial
 *                        number is preferred. Neither needs a terminator.
 * @param sDeviceAddress  The caller's ZAFO_RESOLVED_ADDRESS_SIZE bytes, for the address as terminated text.
 * @param pDevicePort     Receives the port.
 * @return ZAFO_FALSE, with both outputs untouched, and
 *         ZAFO_ERR_RECEIVE when the binary protocol gave no usable answer,
 *         ZAFO_ERR_DDNS_UNREGISTERED when the HTTP server does not know the device,
 *         ZAFO_ERR_DDNS_INTERNAL when its reply cannot be read, or the error of the connection.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDVRIPByResolveSvr_EX(const char* sServerAddress,
                                                              uint16_t wServerPort, const char* sDeviceName,
                                                              uint16_t wNameLength, const char* sSerialNumber,
                                                              uint16_t wSerialLength,
                                                              char sDeviceAddress[ZAFO_RESOLVED_ADDRESS_SIZE],
                                                              uint32_t* pDevicePort);

/** As ZAFO_DVR_GetDVRIPByResolveSvr_EX, for a caller that does not need the port. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDVRIPByResolveSvr(const char* sServerAddress, uint16_t wServerPort,
                                                           const char* sDeviceName, uint16_t wNameLength,
                                                           const char* sSerialNumber, uint16_t wSerialLength,
                                                           char sDeviceAddress[ZAFO_RESOLVED_ADDRESS_SIZE]);

/**
 * Asks a resolve server, in its binary protocol, for the name of the device at an address.
 *
 * @param sServerAddress  An IPv4 address or a host name, of at most 128 characters.
 * @param wServerPort     The server's port.
 * @param sDeviceAddress  The same for the device.
 * @param sDeviceName     The caller's ZAFO_RESOLVED_NAME_SIZE bytes, for the name; it is not terminated
 *                        when it fills the buffer.
 * @return ZAFO_FALSE with ZAFO_ERR_DEVICE_FAILED when the server gave no name, or with the error of the
 *         connection.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDVRNAMEByResolveSvr(const char* sServerAddress, uint16_t wServerPort,
                                                             const char* sDeviceAddress,
                                                             char sDeviceName[ZAFO_RESOLVED_NAME_SIZE]);

#endif
