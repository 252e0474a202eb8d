/* Having a recorder copy recordings, pictures or events onto its own backup medium. */
#ifndef QUORVEX_BACKUP_H
#define QUORVEX_BACKUP_H

#include <quorvex/callbacks.h>
#include <quorvex/recordings.h>

typedef enum ZAFO_BACKUP_KIND {
    ZAFO_BACKUP_BY_NAME = 1,        /**< ZAFO_DVR_BACKUP_NAME_COND */
    ZAFO_BACKUP_BY_TIME = 2,        /**< ZAFO_DVR_BACKUP_TIME_COND */
    ZAFO_BACKUP_PICTURES = 3,       /**< ZAFO_DVR_BACKUP_PICTURE_COND */
    ZAFO_BACKUP_INQUEST_RESUME = 4, /**< ZAFO_DVR_INQUEST_RESUME_COND */
    ZAFO_BACKUP_KIND5 = 5           /**< ZAFO_DVR_BACKUP_KIND5_COND */
} ZAFO_BACKUP_KIND;

/** The statuses that end a backup. Any other is the device's word on its progress. */
typedef enum ZAFO_BACKUP_STATUS {
    ZAFO_BACKUP_FINISHED = 100,
    ZAFO_BACKUP_FINISHED_101 = 101,
    ZAFO_BACKUP_FAILED = 400,      /**< Also after a lost link. The device's failures run from here... */
    ZAFO_BACKUP_LAST_FAILURE = 600 /**< ...to here. */
} ZAFO_BACKUP_STATUS;

typedef struct ZAFO_DVR_BACKUP_FILE {
    char sFileName[100];               /**< The first 32 characters are sent. */
    ZAFO_DVR_TIME_WORDS struStartTime; /**< Local time. */
    ZAFO_DVR_TIME_WORDS struStopTime;
    uint32_t dwField148;
    char sField152[32];
    uint8_t byField184;
    uint8_t byReserved185[3];
} ZAFO_DVR_BACKUP_FILE;

typedef struct ZAFO_DVR_BACKUP_NAME_COND {
    uint32_t dwField0;
    ZAFO_DVR_BACKUP_FILE struFile[20];
    uint8_t byField3764[32];
    uint8_t byField3796;
    uint8_t byField3797;
    uint8_t byReserved3798[34];
} ZAFO_DVR_BACKUP_NAME_COND;

typedef struct ZAFO_DVR_BACKUP_TIME_COND {
    uint32_t dwField0;
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
    uint8_t byField52[32];
    uint8_t byField84;
    uint8_t byField85;
    uint8_t byField86;
    uint8_t byReserved87[33];
} ZAFO_DVR_BACKUP_TIME_COND;

typedef struct ZAFO_DVR_BACKUP_PICTURE_COND {
    uint32_t dwSize; /**< Not checked. */
    uint32_t dwField4;
    ZAFO_DVR_PICTURE_SEARCH_RET struPicture[50];
    uint8_t byField8208[32];
    uint8_t byReserved8240;
    uint8_t byField8241;
    uint8_t byReserved8242[34];
} ZAFO_DVR_BACKUP_PICTURE_COND;

typedef struct ZAFO_DVR_INQUEST_RESUME_ENTRY {
    uint32_t dwField0[12];
    uint8_t byField48;
    uint8_t byField49;
    uint16_t wField50;
    uint32_t dwField52;
    uint8_t byReserved56[24];
} ZAFO_DVR_INQUEST_RESUME_ENTRY;

typedef struct ZAFO_DVR_INQUEST_RESUME_COND {
    uint32_t dwField0; /**< 1 or 2. */
    ZAFO_DVR_INQUEST_RESUME_ENTRY struEntry[2];
    uint8_t byReserved164[200];
} ZAFO_DVR_INQUEST_RESUME_COND;

typedef struct ZAFO_DVR_BACKUP_KIND5_COND {
    uint32_t dwSize; /**< Not checked. */
    uint8_t byField4[32];
    uint8_t byField36[128];
    uint8_t byField164;
    uint8_t byField165;
    uint8_t byReserved166[30];
} ZAFO_DVR_BACKUP_KIND5_COND;

/** Starts a backup of dwKind, a ZAFO_BACKUP_KIND, whose condition is the dwSize bytes of the kind's record at
 * pCond, and returns its handle, or -1. A lost link posts ZAFO_EXCEPTION_BACKUP. ZAFO_ERR_PARAMETER for a
 * NULL pCond, or unless dwSize is that of the kind's record. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_Backup(int32_t lUserID, uint32_t dwKind, const void* pCond,
                                           uint32_t dwSize);

/** ZAFO_DVR_Backup of named recordings. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_BackupByName(int32_t lUserID, const ZAFO_DVR_BACKUP_NAME_COND* pCond);

/** ZAFO_DVR_Backup of a time span, which must be valid and in order. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_BackupByTime(int32_t lUserID, const ZAFO_DVR_BACKUP_TIME_COND* pCond);

/** ZAFO_DVR_Backup of pictures. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_BackupPicture(int32_t lUserID, const ZAFO_DVR_BACKUP_PICTURE_COND* pCond);

/** ZAFO_DVR_Backup that resumes an interrogation room's event. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_InquestResumeEvent(int32_t lUserID,
                                                       const ZAFO_DVR_INQUEST_RESUME_COND* pCond);

/** Gives in *pStatus the last status that the device reported, 0 before the first. See ZAFO_BACKUP_STATUS.
 *  A NULL pStatus is ZAFO_ERR_PARAMETER. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetBackupProgress(int32_t lHandle, uint32_t* pStatus);

/** The same as ZAFO_DVR_GetBackupProgress. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestGetResumeProgress(int32_t lHandle, uint32_t* pStatus);

/** Closes a backup's link and frees its handle, also after it has ended. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopBackup(int32_t lHandle);

/** The same as ZAFO_DVR_StopBackup. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestStopResume(int32_t lHandle);

#endif
