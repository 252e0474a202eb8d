/*
 * Searches of a device's logs, people counts, face matches and face databases. They work as those of
 * search.h do, but have handles of their own and keep up to 2000 records: a start returns a handle or -1,
 * and a poll returns a ZAFO_FIND_ value or -1.
 */
#ifndef QUORVEX_LOG_SEARCH_H
#define QUORVEX_LOG_SEARCH_H

#include <quorvex/search.h>
#include <quorvex/vca_alarms.h>

#define ZAFO_LOG_INFO_SIZE 11840

/** Which of a log search's arguments count. The times may be NULL where they don't. */
enum {
    ZAFO_LOG_SELECT_ALL = 0,
    ZAFO_LOG_SELECT_BY_TYPE = 1, /**< A type of 0 matches all. */
    ZAFO_LOG_SELECT_BY_TIME = 2,
    ZAFO_LOG_SELECT_BY_TYPE_AND_TIME = 3
};

/** The library carries it as it stands. */
typedef struct ZAFO_DVR_PLATFORM_LOG_INFO {
    uint8_t byField0[56];
} ZAFO_DVR_PLATFORM_LOG_INFO;

typedef struct ZAFO_DVR_LOG_RET {
    ZAFO_DVR_TIME_WORDS struTime;
    uint32_t dwMajorType;
    uint32_t dwMinorType;
    char sField32[16];
    char sField48[16];
    char sIPv4[16];
    uint32_t dwValue[5];
} ZAFO_DVR_LOG_RET;

typedef struct ZAFO_DVR_LOG_RET_V30 {
    ZAFO_DVR_TIME_WORDS struTime;
    uint32_t dwMajorType;
    uint32_t dwMinorType;
    char sField32[16];
    char sField48[16];
    ZAFO_DVR_IPADDR struAddress;
    uint32_t dwValue[5];
    uint32_t dwInfoLength; /**< As the device states it: it may exceed what sInfo holds, and sInfo itself. */
    char sInfo[ZAFO_LOG_INFO_SIZE];
} ZAFO_DVR_LOG_RET_V30;

/** A people count. */
typedef struct ZAFO_DVR_PDC_RET {
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
    uint32_t dwField48;
    uint32_t dwField52;
    uint8_t byReserved56[256];
} ZAFO_DVR_PDC_RET;

typedef struct ZAFO_DVR_ALARMHOST_LOG_COND {
    uint16_t wMajorType;
    uint16_t wMinorType;
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
    uint8_t byReserved52[8];
} ZAFO_DVR_ALARMHOST_LOG_COND;

typedef struct ZAFO_DVR_ALARMHOST_LOG_RET {
    ZAFO_DVR_TIME_WORDS struTime; /**< As the panel states it. */
    uint8_t byField24[32];
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wField200;
    uint16_t wField202;
    uint16_t wField204;
    uint8_t byReserved206[10];
    uint32_t dwInfoLength; /**< As the panel states it. sInfo has at most 4400 characters. */
    char sInfo[ZAFO_LOG_INFO_SIZE];
} ZAFO_DVR_ALARMHOST_LOG_RET;

typedef struct ZAFO_DVR_FACE_MATCH_RET {
    uint32_t dwSize;
    float fSimilarity;
    uint32_t dwField8;
    uint32_t dwField12;
    uint32_t dwField16;
    ZAFO_VCA_DEV_ADDR struDevice;
    uint8_t byReserved168[20];
    ZAFO_VCA_BLACKLIST_INFO struBlackList;
    uint32_t dwField364;
    uint8_t byReserved368[80];
} ZAFO_DVR_FACE_MATCH_RET;

/** Starts a search of the log, in the form that every device knows. lSelectMode is a ZAFO_LOG_SELECT_ value,
 *  which says whether dwMajorType and dwMinorType, the device's log types, and the times count; another mode
 *  sends the types as given and no times. Errors: ZAFO_ERR_PARAMETER for times that the mode counts and that
 *  are missing or not a valid span. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindDVRLog(int32_t lUserID, int32_t lSelectMode, uint32_t dwMajorType,
                                               uint32_t dwMinorType, const ZAFO_DVR_TIME_WORDS* pStartTime,
                                               const ZAFO_DVR_TIME_WORDS* pStopTime);
/** Polls it. For a _V30 search on a device from version 3.0 it gives ZAFO_FIND_WRONG_POLL. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindNextLog(int32_t lLogHandle, ZAFO_DVR_LOG_RET* pEntry);
/** Starts a search of the log with its texts, lSelectMode, dwMajorType and dwMinorType as for
 *  ZAFO_DVR_FindDVRLog. dwSmartLog ignores the types and finds up to 500 smart entries.
 */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindDVRLog_V30(int32_t lUserID, int32_t lSelectMode, uint32_t dwMajorType,
                                                   uint32_t dwMinorType,
                                                   const ZAFO_DVR_TIME_WORDS* pStartTime,
                                                   const ZAFO_DVR_TIME_WORDS* pStopTime, uint32_t dwSmartLog);
/** Polls either search. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindNextLog_V30(int32_t lLogHandle, ZAFO_DVR_LOG_RET_V30* pEntry);
/** Starts a search of a matrix platform's log, lSelectMode, dwMajorType and dwMinorType as for
 *  ZAFO_DVR_FindDVRLog. A NULL pPlatform is ZAFO_ERR_PARAMETER. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindDVRLog_Matrix(int32_t lUserID, int32_t lSelectMode,
                                                      uint32_t dwMajorType, uint32_t dwMinorType,
                                                      const ZAFO_DVR_PLATFORM_LOG_INFO* pPlatform,
                                                      const ZAFO_DVR_TIME_WORDS* pStartTime,
                                                      const ZAFO_DVR_TIME_WORDS* pStopTime);
/** Polls it. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindNextLog_MATRIX(int32_t lLogHandle, ZAFO_DVR_LOG_RET_V30* pEntry);
/** Closes any search of this header, finished or not. ZAFO_ERR_CALL_ORDER when it is closed already. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindLogClose_V30(int32_t lLogHandle);
/** As ZAFO_DVR_FindLogClose_V30. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindLogClose(int32_t lLogHandle);

/** Starts a search for the people counts of channel dwChannel. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindPDCInfo(int32_t lUserID, uint32_t dwChannel,
                                                const ZAFO_DVR_TIME_WORDS* pStartTime,
                                                const ZAFO_DVR_TIME_WORDS* pStopTime);
/** Polls it. The records of a device before version 3.0 give ZAFO_FIND_WRONG_POLL. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindNextPDCInfo(int32_t lLogHandle, ZAFO_DVR_PDC_RET* pCount);
/** As ZAFO_DVR_FindLogClose_V30. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindPDCClose(int32_t lLogHandle);

/** Starts a search of an alarm panel's log. What lSelectMode, a ZAFO_LOG_SELECT_ value, leaves out is
 *  overwritten in the condition. A success leaves the last error as it was before the call. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindAlarmHostLog(int32_t lUserID, int32_t lSelectMode,
                                                     ZAFO_DVR_ALARMHOST_LOG_COND* pCond);
/** Polls it. A success leaves the last error as it was. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindNextAlarmHostLog(int32_t lLogHandle,
                                                         ZAFO_DVR_ALARMHOST_LOG_RET* pEntry);
/** As ZAFO_DVR_FindLogClose_V30. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindAlarmHostLogClose(int32_t lLogHandle);

/** Starts a search for the alarms in which a face matched the black list. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindFaceMatchAlarm(int32_t lUserID, const ZAFO_DVR_SNAP_PIC_COND* pCond);
/**
 * Polls it. A success leaves the last error as it was. A record of another version is ZAFO_FIND_RECORD with a
 * dwSize of 0 and ZAFO_ERR_VERSION_MISMATCH.
 */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindNextFaceMatchAlarm(int32_t lLogHandle,
                                                           ZAFO_DVR_FACE_MATCH_RET* pMatch);
/** As ZAFO_DVR_FindLogClose_V30. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindFaceMatchAlarmClose(int32_t lLogHandle);

/** Starts a search for the device's face databases. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindDataBase(int32_t lUserID, const ZAFO_VCA_DATABASE_FIND_COND* pCond);
/** Polls it. A record of another version is ZAFO_FIND_RECORD with a dwSize of 0 and
 * ZAFO_ERR_VERSION_MISMATCH. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindNextDataBase(int32_t lLogHandle, ZAFO_VCA_DATABASE_INFO* pDatabase);
/** As ZAFO_DVR_FindLogClose_V30. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindDataBaseClose(int32_t lLogHandle);

#endif
