/* Calling convention and the types that every part of the API shares. */
#ifndef QUORVEX_TYPES_H
#define QUORVEX_TYPES_H

#include <stdint.h>

#if defined(_WIN32)
#define ZAFO_CALL __stdcall
#define ZAFO_VISIBLE /* The DLL's exports come from its module-definition file. */
#else
#define ZAFO_CALL
#define ZAFO_VISIBLE __attribute__((visibility("default")))
#endif

#ifdef __cplusplus
#define ZAFO_API extern "C" ZAFO_VISIBLE
#else
#define ZAFO_API extern ZAFO_VISIBLE
#endif

/** The result of most calls. After ZAFO_FALSE, ZAFO_DVR_GetLastError gives the reason. */
typedef int32_t ZAFO_BOOL;
#define ZAFO_FALSE 0
#define ZAFO_TRUE 1

/** What a call that returns a user ID or a handle returns when it fails. */
#define ZAFO_INVALID_HANDLE (-1)

/** A native window, or NULL for none. */
typedef void* ZAFO_HWND;

/** An address of either family, as text. */
typedef struct ZAFO_DVR_IPADDR {
    char sIPv4[16];
    char sIPv6[128];
} ZAFO_DVR_IPADDR;

/** A date and time. Which clock it is depends on how the device is told it:
 *  - Playback, download and most settings send the six numbers as they stand: they are the device's own
 *    clock, whatever zone that is set to.
 *  - Searches (of recordings, logs, pictures and events) and backups send seconds since 1970. The library
 *    reads the times it sends as the host's local time with daylight saving left out, and gives the times
 *    of the records found in UTC.
 *  - The other records that carry seconds (an analysis alarm's span, the times of decoder resources)
 *    are read and written as the host's local time, also without daylight saving.
 *  So a search asks for a span of local time and finds recordings whose times come back in UTC. To
 *  download one that was found, download it by its name, or turn its times into the device's clock. */
typedef struct ZAFO_DVR_TIME_WORDS {
    uint32_t dwYear;  /**< With its century. */
    uint32_t dwMonth; /**< 1 to 12. */
    uint32_t dwDay;
    uint32_t dwHour;
    uint32_t dwMinute;
    uint32_t dwSecond;
} ZAFO_DVR_TIME_WORDS;

#endif
