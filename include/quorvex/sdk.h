/* Starting and ending the library, its settings, its state and its log.
 *
 * Every call of the API that fails leaves the reason in the calling thread's last error, and a call that
 * succeeds clears it. Unless its comment says otherwise, a call fails with ZAFO_ERR_NOT_INITIALIZED before
 * ZAFO_DVR_Init, and with ZAFO_ERR_PARAMETER when a pointer that it needs is NULL. */
#ifndef QUORVEX_SDK_H
#define QUORVEX_SDK_H

#include <quorvex/errors.h>
#include <quorvex/types.h>

/** The most local addresses of one family that the library lists. */
#define ZAFO_MAX_LOCAL_ADDRESSES 16

/** The companion libraries whose place can be set. */
typedef enum ZAFO_LIBRARY_TYPE {
    ZAFO_LIBRARY_PLAYER = 0,
    ZAFO_LIBRARY_DECODE_CARD = 1,
    ZAFO_LIBRARY_STREAM_TRANSFORM = 2,
    ZAFO_LIBRARY_STREAM_TRANSPORT = 3,
    ZAFO_LIBRARY_QOS = 4
} ZAFO_LIBRARY_TYPE;

/** Each level includes those before it. */
typedef enum ZAFO_LOG_LEVEL {
    ZAFO_LOG_OFF = 0,
    ZAFO_LOG_ERROR = 1,
    ZAFO_LOG_DEBUG = 2,
    ZAFO_LOG_INFO = 3
} ZAFO_LOG_LEVEL;

typedef enum ZAFO_LOG_TARGET {
    ZAFO_LOG_TARGET_CONSOLE = 1, /**< Standard output. */
    ZAFO_LOG_TARGET_DEBUGGER = 2 /**< The system's debugger output, where it has one. */
} ZAFO_LOG_TARGET;

/** Settings of the library itself. They outlast ZAFO_DVR_Cleanup. */
typedef struct ZAFO_DVR_LOCAL_SETTINGS {
    uint8_t byParseAbilities; /**< Lets ZAFO_DVR_GetDeviceAbility convert and complete XML answers. */
    uint8_t byWaveAudio;      /**< Voice uses the system's sound devices if set, else the intercom library. */
    /**
     * The percentage of the process's descriptor limit that the listening servers together may hold in
     * connections whose message has not been read yet; 0 means 50, and above 100 counts as 100. Where the
     * system sets no such limit (Windows), they may hold 10000. See docs/security.md.
     */
    uint8_t byListenDescriptorShare;
    uint8_t byReserved3[381];
    uint8_t byLoginKeyBlock[128]; /**< Replaces the login key, unless its first four bytes are 0. */
} ZAFO_DVR_LOCAL_SETTINGS;

/** How sessions of devices that register themselves are served. Outlasts ZAFO_DVR_Cleanup. */
typedef struct ZAFO_DVR_PUSH_MODE_PARAM {
    uint8_t byUdpSharing;       /**< 1: all live views over UDP share one local port. The default is 2. */
    uint8_t byApplicationAudio; /**< Set: the application, not the sound device, serves a device's talk. */
    uint8_t byReserved2[18];
} ZAFO_DVR_PUSH_MODE_PARAM;

/** How many users and sessions exist now. */
typedef struct ZAFO_DVR_SDK_LOAD {
    uint32_t dwUsers;
    uint32_t dwLiveViews;
    uint32_t dwPlaybacks;
    uint32_t dwAlarmSessions;
    uint32_t dwDiskFormats;
    uint32_t dwFileSearches;
    uint32_t dwLogSearches;
    uint32_t dwSerialChannels;
    uint32_t dwUpgrades;
    uint32_t dwVoiceTalks;
    uint32_t dwVoiceBroadcasts;
    uint32_t dwListeningServers;
    uint32_t dwEmailTests;
    uint32_t dwBackups;
    uint32_t dwInquestUploads;
    uint32_t dwReserved60[6];
} ZAFO_DVR_SDK_LOAD;

/** How many users and sessions can exist at once. */
typedef struct ZAFO_DVR_SDK_LIMITS {
    uint32_t dwUsers;
    uint32_t dwLiveViews;
    uint32_t dwPlaybacks;
    uint32_t dwAlarmSessions;
    uint32_t dwDiskFormats;
    uint32_t dwFileSearches;
    uint32_t dwLogSearches;
    uint32_t dwSerialChannels;
    uint32_t dwUpgrades;
    uint32_t dwVoiceTalks;
    uint32_t dwVoiceBroadcasts;
    uint32_t dwListeningServers;
} ZAFO_DVR_SDK_LIMITS;

/** Starts the library. Calls are counted, so that several parts of a program can each start and end it.
 *  Errors: ZAFO_ERR_OUT_OF_RESOURCES. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_Init(void);

/** Undoes one ZAFO_DVR_Init. Every call drops the asynchronous logins that are still queued. The last one
 *  closes all sessions, waiting for their running callbacks, forgets all users (without logging them out) and
 * callbacks, ends the library's threads and restores the default settings. A login that is waiting for its
 * device then fails with ZAFO_ERR_NOT_INITIALIZED and leaves no user; an asynchronous one reports that
 * failure to its callback before this call returns; what another thread starts meanwhile does not outlive
 * it. Errors: ZAFO_ERR_CALL_ORDER when called from one of the library's callbacks. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_Cleanup(void);

/** Returns the calling thread's last error, a ZAFO_ERROR. Works before ZAFO_DVR_Init and changes nothing. */
ZAFO_API uint32_t ZAFO_CALL ZAFO_DVR_GetLastError(void);

/** Returns the English text of the calling thread's last error, and its code in *pCode unless that is NULL.
 *  The text is never NULL and stays valid. Works before ZAFO_DVR_Init and changes nothing. */
ZAFO_API const char* ZAFO_CALL ZAFO_DVR_GetErrorMsg(int32_t* pCode);

/** Returns the major version in the high half and the minor version in the low half, or 0xFFFFFFFF. */
ZAFO_API uint32_t ZAFO_CALL ZAFO_DVR_GetSDKVersion(void);

/** Returns major version, minor version, revision and build, a byte each from the top, or 0xFFFFFFFF. */
ZAFO_API uint32_t ZAFO_CALL ZAFO_DVR_GetSDKBuildVersion(void);

/** Returns the player library's capability bits (0x1FF when it reports none), or -1.
 *  Errors: ZAFO_ERR_CALL_ORDER while nothing has loaded the player library. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_IsSupport(void);

/** Sets dwWaitMs, how long a connect may take: 300 to 75000 ms, to which other values are clamped; 3000 by
 * default. dwAttempts is stored, but a connect is tried only once. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetConnectTime(uint32_t dwWaitMs, uint32_t dwAttempts);

/** Sets dwTimeOutMs, how long a reply may take: at least 1000 ms (less counts as 1000), 5000 by default. A
 * session fails or reconnects after six times as long without data, or 18 times on a network marked as
 * slow. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetRecvTimeOut(uint32_t dwTimeOutMs);

/** Sets with bEnable whether sessions that can reconnect do so, and dwIntervalMs, the pause between attempts.
 * A failed attempt waits for the interval and 1 ms more, so that even 0 makes at most about 1000 attempts a
 * second; a live view tries once a second whatever the interval. Default: on, 5000 ms. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetReconnect(uint32_t dwIntervalMs, ZAFO_BOOL bEnable);

/** Lists this computer's IPv4 addresses as texts, without 127.0.0.1, into the caller's sAddresses, which it
 *  zeroes first (NULL is ZAFO_ERR_PARAMETER); the list is at most 4 seconds old. *pCount gets their number
 * and *pBind the flag given to ZAFO_DVR_SetValidIP; either may be NULL. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetLocalIP(char sAddresses[ZAFO_MAX_LOCAL_ADDRESSES][16],
                                                 uint32_t* pCount, ZAFO_BOOL* pBind);

/** As ZAFO_DVR_GetLocalIP, for IPv6 addresses of 16 bytes each. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetLocalIPv6(uint8_t byAddresses[ZAFO_MAX_LOCAL_ADDRESSES][16],
                                                   uint32_t* pCount, ZAFO_BOOL* pBind);

/** Chooses dwIndex, the entry of ZAFO_DVR_GetLocalIP that requests name as their sender. With bBind,
 * connections are also made from it. Errors: ZAFO_ERR_PARAMETER when the list has no such entry. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetValidIP(uint32_t dwIndex, ZAFO_BOOL bBind);

/** As ZAFO_DVR_SetValidIP, for an entry of ZAFO_DVR_GetLocalIPv6. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetValidIPv6(uint32_t dwIndex, ZAFO_BOOL bBind);

/** Sets sPath, the file from which a companion library (dwLibraryType, a ZAFO_LIBRARY_TYPE) is loaded when
 *  it is next needed.
 *  A path without a folder restores the default: the usual name, beside this library or on the search path.
 *  Errors: ZAFO_ERR_PARAMETER for another type, a NULL sPath or one above 256 characters. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_LoadAdditionalLib(uint32_t dwLibraryType, const char* sPath);

/** Stores the local settings. Errors: ZAFO_ERR_PARAMETER when the login-key block is refused; the record is
 *  stored even then. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetSDKLocalConfig(const ZAFO_DVR_LOCAL_SETTINGS* pSettings);

/** Reads the local settings as they were last stored; all zero at first. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetSDKLocalConfig(ZAFO_DVR_LOCAL_SETTINGS* pSettings);

/** Counts the users and sessions that exist now. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetSDKState(ZAFO_DVR_SDK_LOAD* pLoad);

/** Gives the fixed limits on users and sessions. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetSDKAbility(ZAFO_DVR_SDK_LIMITS* pLimits);

/** Switches logging to the debugger output on or off. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetLogPrint(ZAFO_BOOL bEnable);

/** Sets the log level if dwLevel is 1 to 3 (ZAFO_LOG_LEVEL), and switches dwTarget on or off if it is a
 *  ZAFO_LOG_TARGET. Other values of either leave that setting alone. dwReserved1 and dwReserved2 are
 *  not used. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetLogPrintAction(uint32_t dwLevel, uint32_t dwTarget,
                                                        ZAFO_BOOL bEnable, uint32_t dwReserved1,
                                                        uint32_t dwReserved2);

/** Logs at dwLevel to the debugger output and to files of 2 MB in sFolder, whose missing levels are created.
 *  ZAFO_LOG_OFF switches both off, once the lines logged so far are written.
 *  sFolder NULL: c:/sdklog/ on Windows, else sdklog/ in the working folder.
 *  bAutoDelete: ten files are reused in turn; otherwise each full file is kept under a time-stamped name.
 *  Errors: ZAFO_ERR_PARAMETER for a folder above 256 characters, ZAFO_ERR_DIRECTORY for one that can't be
 *  created; nothing changes then. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetLogToFile(uint32_t dwLevel, const char* sFolder,
                                                   ZAFO_BOOL bAutoDelete);

#endif
