/* Logging in to a device, which gives the user ID that every other device call takes. */
#ifndef QUORVEX_LOGIN_H
#define QUORVEX_LOGIN_H

#include <quorvex/types.h>

/** How a device sends a stream: the values of byMainProtocol and bySubProtocol. */
typedef enum ZAFO_STREAM_PROTOCOL {
    ZAFO_STREAM_PROTOCOL_PRIVATE = 0,
    ZAFO_STREAM_PROTOCOL_RTSP = 1,
    ZAFO_STREAM_PROTOCOL_BOTH = 2
} ZAFO_STREAM_PROTOCOL;

/** What a device tells about itself at login. */
typedef struct ZAFO_DVR_DEVICE_INFO {
    char sSerialNumber[48]; /**< Not terminated when it fills the field. */
    uint8_t byField48;
    uint8_t byField49;
    uint8_t byField50;
    uint8_t byDeviceType; /**< 0 when the type does not fit a byte: see wDeviceType. */
    uint8_t byChannelCount;
    uint8_t byFirstChannel;
    uint8_t byField54;
    uint8_t byField55;
    uint8_t byField56;
    uint8_t byMainProtocol; /**< ZAFO_STREAM_PROTOCOL of the main stream. */
    uint8_t bySubProtocol;  /**< ZAFO_STREAM_PROTOCOL of the sub stream. */
    uint8_t byFeatures59;   /**< Feature bits. */
    uint8_t byCapability;   /**< Feature bits. */
    uint8_t byFeatures61;   /**< Feature bits. */
    uint16_t wDeviceType;
    uint8_t byField64;
    uint8_t byRtspStreams; /**< Bits 0 to 3: stream types 2 to 5 can be had by RTSP. */
    uint8_t byField66;
    uint8_t byField67;
    uint8_t byField68;
    uint8_t byReserved69[11];
} ZAFO_DVR_DEVICE_INFO;

/** The leading members of ZAFO_DVR_DEVICE_INFO, as ZAFO_DVR_Login returns them. */
typedef struct ZAFO_DVR_BASIC_DEVICE_INFO {
    char sSerialNumber[48];
    uint8_t byField48;
    uint8_t byField49;
    uint8_t byField50;
    uint8_t byDeviceType;
    uint8_t byChannelCount;
    uint8_t byFirstChannel;
} ZAFO_DVR_BASIC_DEVICE_INFO;

/**
 * Reports the end of an asynchronous login, on a thread of the library.
 *
 * dwResult is 1 with the device's information, valid until the callback returns, or 0 with NULL and
 * the reason in ZAFO_DVR_GetLastError. The user ID can be used, and logged out, from inside the
 * callback. After a failure it stays reserved until it is logged out.
 */
typedef void(ZAFO_CALL* LOGIN_RESULT_CALLBACK)(int32_t lUserID, uint32_t dwResult,
                                               ZAFO_DVR_DEVICE_INFO* pDeviceInfo, void* pUser);

/** The arguments of ZAFO_DVR_Login_V40. */
typedef struct ZAFO_DVR_LOGIN_INFO {
    char sDeviceAddress[129]; /**< IPv4 or IPv6 text, or a host name with a dot in it. */
    uint8_t byReserved129;
    uint16_t wPort;
    char sUserName[64];
    char sPassword[64];                  /**< The first 16 characters are used. */
    LOGIN_RESULT_CALLBACK cbLoginResult; /**< Needed for an asynchronous login. */
    void* pUser;                         /**< Handed to the callback. */
    uint32_t dwAsynchronous;             /**< Non-zero: return at once and report to the callback. */
    uint8_t byReserved[128];
} ZAFO_DVR_LOGIN_INFO;

/**
 * Logs in to a device and returns the user ID, or -1.
 *
 * The library then checks on the device every two minutes, reporting a failure and the recovery as
 * exceptions, and logs in again by itself when the device has forgotten the login.
 *
 * pLoginInfo is not const: the last byte of its address is set to zero. pDeviceInfo may be NULL, and
 * is not filled by an asynchronous login, which returns a reserved ID at once.
 *
 * Errors: ZAFO_ERR_PARAMETER for an address that is empty, malformed, begins with '0' or can't be
 * resolved; ZAFO_ERR_CONNECT; ZAFO_ERR_WRONG_CREDENTIALS; ZAFO_ERR_TOO_MANY_SESSIONS with 2048 users.
 */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_Login_V40(ZAFO_DVR_LOGIN_INFO* pLoginInfo,
                                              ZAFO_DVR_DEVICE_INFO* pDeviceInfo);

/**
 * A synchronous ZAFO_DVR_Login_V40 to sAddress (as sDeviceAddress of ZAFO_DVR_LOGIN_INFO) at command port
 * wPort, as sUserName with sPassword. A NULL text, an address above 128 characters, a user name above 63 or a
 * password above 16 is ZAFO_ERR_PARAMETER.
 */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_Login_V30(const char* sAddress, uint16_t wPort, const char* sUserName,
                                              const char* sPassword, ZAFO_DVR_DEVICE_INFO* pDeviceInfo);

/** ZAFO_DVR_Login_V30 with the shorter device information. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_Login(const char* sAddress, uint16_t wPort, const char* sUserName,
                                          const char* sPassword, ZAFO_DVR_BASIC_DEVICE_INFO* pDeviceInfo);

/**
 * Closes every handle of the user, tells the device and frees the user ID. It succeeds even when the
 * device can't be reached, and first waits for an asynchronous login of this user to end. From the moment it
 * begins, a start for the user fails with ZAFO_ERR_NOT_LOGGED_IN, and it also closes the handles that other
 * threads were starting then. When it returns, none of their callbacks is running on another thread, and none
 * starts again.
 *
 * Errors: ZAFO_ERR_PARAMETER or ZAFO_ERR_NO_SUCH_USER for an ID that is not in use.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_Logout_V30(int32_t lUserID);

/** As ZAFO_DVR_Logout_V30, but leaves the user's handles open for the application to close. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_Logout(int32_t lUserID);

/**
 * Chooses, with dwEnable not 0, that the library logs in again when a device has forgotten a login; by
 * default it does.
 * Otherwise such a call fails with ZAFO_ERR_NO_SUCH_USER. dwReserved is not used.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_EnableRelogon(uint32_t dwEnable, uint32_t dwReserved);

#endif
