/* Records that name recordings, pictures and labels on a device, and the locks against overwriting. */
#ifndef QUORVEX_RECORDINGS_H
#define QUORVEX_RECORDINGS_H

#include <quorvex/shapes.h>
#include <quorvex/types.h>

/** A stored picture, as a search finds it and a backup takes it. */
typedef struct ZAFO_DVR_PICTURE_SEARCH_RET {
    char sFileName[64];
    ZAFO_DVR_TIME_WORDS struTime; /**< UTC from the device, local time to it. */
    uint32_t dwField88;
    uint8_t byField92[40];
    uint8_t byReserved132[32];
} ZAFO_DVR_PICTURE_SEARCH_RET;

/** The device's name for a label in a recording. */
typedef struct ZAFO_DVR_LABEL_ID {
    uint8_t byID[64];
} ZAFO_DVR_LABEL_ID;

/** Chooses the file of a download or an upload. */
typedef struct ZAFO_DVR_TRANSFER_COND {
    uint32_t dwSize; /**< sizeof this record. */
    uint16_t wField4;
    uint16_t wField6;
    uint8_t byField8;
    uint8_t byReserved9[35];
} ZAFO_DVR_TRANSFER_COND;

typedef struct ZAFO_DVR_LOCK_NAME_COND {
    char sFileName[32];
    uint32_t dwLockValue; /**< Passed to the device as it stands. */
} ZAFO_DVR_LOCK_NAME_COND;

typedef struct ZAFO_DVR_LOCK_TIME_COND {
    uint32_t dwSize; /**< sizeof this record. */
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
    uint32_t dwField52;
    uint32_t dwField56;
    uint32_t dwField60;
    uint16_t wField64;
    uint8_t byField66[5];
    uint8_t byReserved71[5];
} ZAFO_DVR_LOCK_TIME_COND;

typedef struct ZAFO_DVR_LOCK_STREAM_COND {
    uint32_t dwSize; /**< sizeof this record. */
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
    ZAFO_DVR_STREAM_INFO struStream;
    uint32_t dwField124;
    uint32_t dwField128;
    uint16_t wField132;
    uint8_t byField134[5];
    uint8_t byReserved139[5];
} ZAFO_DVR_LOCK_STREAM_COND;

/** The span that the device locked or unlocked. */
typedef struct ZAFO_DVR_LOCK_TIME_RANGE {
    uint32_t dwSize; /**< sizeof this record, also on the way in. */
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
    uint8_t byReserved52[20];
} ZAFO_DVR_LOCK_TIME_RANGE;

/** Keeps the device from overwriting the recording named sFileName. The name has at most 100 characters;
 *  a NULL or longer one is ZAFO_ERR_PARAMETER. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_LockFileByName(int32_t lUserID, const char* sFileName);

/** Undoes ZAFO_DVR_LockFileByName for the recording named sFileName, with the same errors. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UnlockFileByName(int32_t lUserID, const char* sFileName);

/** Locks a recording, or unlocks it when bLock is ZAFO_FALSE. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_LockFileByNameV40(int32_t lUserID, ZAFO_BOOL bLock,
                                                        const ZAFO_DVR_LOCK_NAME_COND* pCond);

/** Locks the recordings of a time span. ZAFO_ERR_PARAMETER unless both records have their dwSize.
 *  A success leaves the last error as it was before the call, as do the three calls below. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_LockFileByTime(int32_t lUserID, const ZAFO_DVR_LOCK_TIME_COND* pCond,
                                                     ZAFO_DVR_LOCK_TIME_RANGE* pRange);

/** Undoes ZAFO_DVR_LockFileByTime, with the same arguments. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UnlockFileByTime(int32_t lUserID, const ZAFO_DVR_LOCK_TIME_COND* pCond,
                                                       ZAFO_DVR_LOCK_TIME_RANGE* pRange);

/** As ZAFO_DVR_LockFileByTime, for the recordings of a named stream. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_LockStreamFileByTime(int32_t lUserID,
                                                           const ZAFO_DVR_LOCK_STREAM_COND* pCond,
                                                           ZAFO_DVR_LOCK_TIME_RANGE* pRange);

/** Undoes ZAFO_DVR_LockStreamFileByTime, with the same arguments. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UnlockStreamFileByTime(int32_t lUserID,
                                                             const ZAFO_DVR_LOCK_STREAM_COND* pCond,
                                                             ZAFO_DVR_LOCK_TIME_RANGE* pRange);

#endif
