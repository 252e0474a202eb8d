/*
 * Searches for what a device has stored: recordings, pictures, labels and lists.
 *
 * A search is started, polled for one record at a time, and closed. A start returns a handle, or -1:
 * ZAFO_ERR_PARAMETER for a missing condition, an invalid time or a start after the stop. Up to 512 of the
 * searches in this header run at once, and as many again of those in log_search.h, whose handles are
 * separate.
 *
 * A poll clears the record, waits at most 20 ms, and returns a ZAFO_FIND_ value or -1. A search keeps up to
 * 4000 records unless its start says otherwise; a batch that would pass the limit is dropped, as are all
 * later ones. Conditions hold local times, and results hold UTC.
 */
#ifndef QUORVEX_SEARCH_H
#define QUORVEX_SEARCH_H

#include <quorvex/config/vca_rules.h>
#include <quorvex/face_records.h>
#include <quorvex/recordings.h>
#include <quorvex/shapes.h>

/** What a poll returns. */
enum {
    ZAFO_FIND_WRONG_POLL = 0, /**< A record waits, but this log poll can't hold it. */
    ZAFO_FIND_RECORD = 1000,  /**< The record was filled. */
    ZAFO_FIND_NOTHING = 1001, /**< The search ended without a match. Every later poll says so too. */
    ZAFO_FIND_WAITING = 1002, /**< Poll again. */
    ZAFO_FIND_END = 1003,     /**< Every record was delivered. It comes once, then ZAFO_FIND_WAITING. */
    ZAFO_FIND_FAILED = 1004   /**< The link broke or fell silent. The records before that were delivered. */
};

/* Recorded files */

typedef struct ZAFO_DVR_FILE_SEARCH_COND {
    uint32_t dwChannel;
    uint32_t dwFileType; /**< Without a card, 7 is sent as 9. */
    uint32_t dwLocked;
    uint32_t dwUseCard;
    char sCardNumber[32]; /**< The first 20 characters count. */
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
} ZAFO_DVR_FILE_SEARCH_COND;

typedef struct ZAFO_DVR_FILE_SEARCH_COND_V40 {
    uint32_t dwChannel;
    uint32_t dwFileType;
    uint32_t dwLocked;
    uint32_t dwUseCard;
    char sCardNumber[20];
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
    uint8_t byOption[3];
    uint8_t byReserved87;
    uint32_t dwOption;
    uint8_t byField92[16];
} ZAFO_DVR_FILE_SEARCH_COND_V40;

typedef struct ZAFO_DVR_FILE_SEARCH_RET {
    char sFileName[100];
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
    uint32_t dwFileSize;
} ZAFO_DVR_FILE_SEARCH_RET;

typedef struct ZAFO_DVR_FILE_SEARCH_RET_CARD {
    char sFileName[100];
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
    uint32_t dwFileSize;
    char sCardNumber[32]; /**< Empty unless the search was a _V30 or _V40 one on a version 3.0 device. */
} ZAFO_DVR_FILE_SEARCH_RET_CARD;

typedef struct ZAFO_DVR_FILE_SEARCH_RET_V30 {
    char sFileName[100];
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
    uint32_t dwFileSize;
    char sCardNumber[32];
    uint8_t byLocked;
    uint8_t byNameNumber; /**< The name's last two characters, read as decimal digits. */
    uint8_t byReserved186[2];
} ZAFO_DVR_FILE_SEARCH_RET_V30;

typedef struct ZAFO_DVR_FILE_SEARCH_RET_V40 {
    char sFileName[100];
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
    uint32_t dwFileSize;
    char sCardNumber[32];
    uint8_t byLocked;
    uint8_t byNameNumber; /**< Filled only when byField186 is 0. */
    uint8_t byField186;
    uint8_t byReserved187;
    uint32_t dwCardValue; /**< For a file that has a number in place of sCardNumber. */
    uint8_t byReserved192[128];
} ZAFO_DVR_FILE_SEARCH_RET_V40;

/** Starts a search for the recordings of channel dwChannel, of the device's file type dwFileType (7 is sent
 *  as 9), between two times. Errors: ZAFO_ERR_PARAMETER for times that are missing or not a valid span. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindFile(int32_t lUserID, uint32_t dwChannel, uint32_t dwFileType,
                                             const ZAFO_DVR_TIME_WORDS* pStartTime,
                                             const ZAFO_DVR_TIME_WORDS* pStopTime);
/** The same; with dwUseCard, only those of a card, of whose number 20 characters count. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindFileByCard(int32_t lUserID, uint32_t dwChannel, uint32_t dwFileType,
                                                   uint32_t dwUseCard, const char* sCardNumber,
                                                   const ZAFO_DVR_TIME_WORDS* pStartTime,
                                                   const ZAFO_DVR_TIME_WORDS* pStopTime);
/** Starts a search for recordings. A device before version 3.0 is not told dwLocked. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindFile_V30(int32_t lUserID, const ZAFO_DVR_FILE_SEARCH_COND* pCond);
/** The same with options, which such a device is not told either. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindFile_V40(int32_t lUserID, const ZAFO_DVR_FILE_SEARCH_COND_V40* pCond);
/** Polls any of these four searches for a file's name, times and size. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindNextFile(int32_t lFindHandle, ZAFO_DVR_FILE_SEARCH_RET* pFile);
/** Polls for those and the card number. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindNextFile_Card(int32_t lFindHandle,
                                                      ZAFO_DVR_FILE_SEARCH_RET_CARD* pFile);
/** Polls for those and the lock. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindNextFile_V30(int32_t lFindHandle,
                                                     ZAFO_DVR_FILE_SEARCH_RET_V30* pFile);
/** Polls for all that the device tells of a file. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindNextFile_V40(int32_t lFindHandle,
                                                     ZAFO_DVR_FILE_SEARCH_RET_V40* pFile);
/** Closes any search of this header, finished or not. ZAFO_ERR_CALL_ORDER when it is closed already. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindClose_V30(int32_t lFindHandle);
/** As ZAFO_DVR_FindClose_V30. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindClose(int32_t lFindHandle);

/* The files of a PC recorder */

typedef struct ZAFO_DVR_NVR_FILE_SEARCH_COND {
    uint32_t dwSize;
    ZAFO_DVR_IPADDR struSourceAddress; /**< The device that was recorded. */
    uint16_t wSourcePort;
    uint8_t byReserved150[2];
    char sField152[64];
    char sField216[48];
    uint32_t dwField264;
    uint32_t dwField268;
    uint32_t dwField272;
    uint32_t dwField276;
    uint8_t byField280[40];
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
} ZAFO_DVR_NVR_FILE_SEARCH_COND;

typedef struct ZAFO_DVR_NVR_FILE_SEARCH_RET {
    char sFileName[100];
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
    uint32_t dwFileSize;
    char sField152[40];
    uint8_t byField192;
    uint8_t byNameNumber;
    uint8_t byReserved194[2];
} ZAFO_DVR_NVR_FILE_SEARCH_RET;

/** Starts a search on a PC recorder. A wrong dwSize is ZAFO_ERR_PARAMETER; the times are not checked. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindFile_PCNVR(int32_t lUserID,
                                                   const ZAFO_DVR_NVR_FILE_SEARCH_COND* pCond);
/** Polls it. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindNextFile_PCNVR(int32_t lFindHandle,
                                                       ZAFO_DVR_NVR_FILE_SEARCH_RET* pFile);
/** As ZAFO_DVR_FindClose_V30. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindClose_PCNVR(int32_t lFindHandle);

/* Recordings by event */

typedef struct ZAFO_DVR_EVENT_COND_TYPE2 {
    uint8_t byFlag[64];
    uint8_t byField64;
} ZAFO_DVR_EVENT_COND_TYPE2;

typedef struct ZAFO_DVR_EVENT_COND_TYPE100 {
    ZAFO_DVR_STREAM_INFO struStream;
    uint32_t dwField72;
    uint8_t byField76;
    uint8_t byReserved77[3];
} ZAFO_DVR_EVENT_COND_TYPE100;

/** Chosen by the major type. Each flag is 0 or 1. */
typedef union ZAFO_DVR_EVENT_COND_UNION {
    uint8_t byRoom[300];
    uint8_t byType0Flag[64];
    uint8_t byType1Flag[128];
    ZAFO_DVR_EVENT_COND_TYPE2 struType2;
    uint8_t byType3;
    ZAFO_DVR_EVENT_COND_TYPE100 struType100;
} ZAFO_DVR_EVENT_COND_UNION;

typedef struct ZAFO_DVR_EVENT_SEARCH_COND {
    uint16_t wMajorType;
    uint16_t wMinorType;
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
    uint8_t byField52;
    uint8_t byReserved53[131];
    ZAFO_DVR_EVENT_COND_UNION uByType;
} ZAFO_DVR_EVENT_SEARCH_COND;

typedef struct ZAFO_DVR_EVENT_RET_TYPE2 {
    uint32_t dwField0;
    uint8_t byField4;
    uint8_t byReserved5[3];
    uint8_t byField8[32];
    ZAFO_VCA_EVENT_UNION uEvent; /**< Chosen by the minor type. */
} ZAFO_DVR_EVENT_RET_TYPE2;

typedef struct ZAFO_DVR_EVENT_RET_TYPE3 {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byReserved2[6];
    uint32_t dwField8;
    uint16_t wField12;
    uint16_t wField14;
} ZAFO_DVR_EVENT_RET_TYPE3;

typedef struct ZAFO_DVR_EVENT_RET_TYPE100 {
    uint32_t dwField0;
    uint32_t dwField4;
    uint8_t byField8;
    uint8_t byField9;
    uint8_t byReserved10[2];
    uint8_t byField12[32];
    uint32_t dwField44;
} ZAFO_DVR_EVENT_RET_TYPE100;

/** Chosen by the major type. */
typedef union ZAFO_DVR_EVENT_RET_UNION {
    uint8_t byRoom[304];
    uint32_t dwType0; /**< Also for type 1. */
    ZAFO_DVR_EVENT_RET_TYPE2 struType2;
    ZAFO_DVR_EVENT_RET_TYPE3 struType3;
    ZAFO_DVR_EVENT_RET_TYPE100 struType100;
} ZAFO_DVR_EVENT_RET_UNION;

typedef struct ZAFO_DVR_EVENT_SEARCH_RET {
    uint16_t wMajorType;
    uint16_t wMinorType;
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
    uint8_t byFlag[64];
    uint8_t byReserved116[36];
    ZAFO_DVR_EVENT_RET_UNION uByType;
} ZAFO_DVR_EVENT_SEARCH_RET;

/** Starts a search for the recordings of a kind of event. Close it with ZAFO_DVR_FindClose_V30. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindFileByEvent(int32_t lUserID, const ZAFO_DVR_EVENT_SEARCH_COND* pCond);
/** Polls it. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindNextEvent(int32_t lFindHandle, ZAFO_DVR_EVENT_SEARCH_RET* pEvent);

/* Smart search */

typedef struct ZAFO_DVR_SMART_SEARCH_COND {
    uint8_t byChannel;
    uint8_t byReserved1[3];
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
    uint8_t byGrid[64][96]; /**< Rows of cells, each 0 or 1. */
    uint8_t byField6196;
    uint8_t byReserved6197[11];
} ZAFO_DVR_SMART_SEARCH_COND;

typedef struct ZAFO_DVR_SMART_SEARCH_RET {
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
    uint8_t byReserved48[16];
} ZAFO_DVR_SMART_SEARCH_RET;

/** Starts a search of a channel's recordings within the marked cells of the picture. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_SmartSearch(int32_t lUserID, const ZAFO_DVR_SMART_SEARCH_COND* pCond);
/** Polls it for a span of time, as the device states it. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_SearchNextInfo(int32_t lFindHandle, ZAFO_DVR_SMART_SEARCH_RET* pSpan);
/** As ZAFO_DVR_FindClose_V30. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopSearch(int32_t lFindHandle);

/* Stored pictures */

typedef struct ZAFO_DVR_PICTURE_SEARCH_COND {
    uint32_t dwSize; /**< Not checked. */
    uint32_t dwChannel;
    uint8_t byField8;
    uint8_t byField9;
    uint8_t byReserved10[2];
    uint8_t byField12[40];
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
    uint8_t byReserved100[40];
} ZAFO_DVR_PICTURE_SEARCH_COND;

/** Starts a search for a channel's stored pictures. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindPicture(int32_t lUserID, const ZAFO_DVR_PICTURE_SEARCH_COND* pCond);
/** Polls it. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindNextPicture(int32_t lFindHandle,
                                                    ZAFO_DVR_PICTURE_SEARCH_RET* pPicture);
/** As ZAFO_DVR_FindClose_V30. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CloseFindPicture(int32_t lFindHandle);
/**
 * Fetches the stored picture named sPictureName into the local file sPath. Errors: ZAFO_ERR_PARAMETER for a
 * NULL name, ZAFO_ERR_CREATE_FILE, ZAFO_ERR_WRITE_FILE. The picture is written beside sPath and takes its
 * place only when whole, so a failure leaves an existing file as it was and no partial one behind.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPicture(int32_t lUserID, const char* sPictureName,
                                                 const char* sPath);
/**
 * Fetches the stored picture named sPictureName into the caller's pBuffer of dwBufferSize bytes, and its
 * length into pLength if that is given. With no buffer and a
 * size of 0 it only gives the length. An empty picture, or one that does not fit, is
 * ZAFO_ERR_BUFFER_TOO_SMALL. A NULL sPictureName, or a buffer without a size or the reverse, is
 * ZAFO_ERR_PARAMETER, and so is a length-only call without pLength.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPicture_V30(int32_t lUserID, const char* sPictureName, void* pBuffer,
                                                     uint32_t dwBufferSize, uint32_t* pLength);

/* Labels */

typedef struct ZAFO_DVR_LABEL_SEARCH_COND {
    uint32_t dwSize; /**< Not checked. */
    uint32_t dwChannel;
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
    uint8_t byField56[40];
    uint8_t byField96;
    uint8_t byReserved97[39];
} ZAFO_DVR_LABEL_SEARCH_COND;

typedef struct ZAFO_DVR_LABEL_SEARCH_RET {
    char sLabelName[40];
    ZAFO_DVR_TIME_WORDS struTime;
    ZAFO_DVR_LABEL_ID struLabelID;
    uint8_t byReserved128[40];
} ZAFO_DVR_LABEL_SEARCH_RET;

/** Starts a search for the labels on a channel's recordings. The times are not checked. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindRecordLabel(int32_t lUserID, const ZAFO_DVR_LABEL_SEARCH_COND* pCond);
/** Polls it. A success leaves the last error as it was. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindNextLabel(int32_t lFindHandle, ZAFO_DVR_LABEL_SEARCH_RET* pLabel);
/** As ZAFO_DVR_FindClose_V30. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopFindLabel(int32_t lFindHandle);

/* The directories of a storage server */

typedef struct ZAFO_DVR_DIRECTORY_SEARCH_COND {
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wPort;
    uint8_t byReserved146[10];
} ZAFO_DVR_DIRECTORY_SEARCH_COND;

typedef struct ZAFO_DVR_DIRECTORY_SEARCH_RET {
    char sDirectory[128];
    uint8_t byReserved128[20];
} ZAFO_DVR_DIRECTORY_SEARCH_RET;

/** Has the device list the directories of an IP SAN. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindIpSanDirectory(int32_t lUserID,
                                                       const ZAFO_DVR_DIRECTORY_SEARCH_COND* pCond);
/** Polls it. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindNextDirectory(int32_t lFindHandle,
                                                      ZAFO_DVR_DIRECTORY_SEARCH_RET* pDirectory);
/** As ZAFO_DVR_FindClose_V30. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindDirectoryClose(int32_t lFindHandle);

/* The files of an interrogation room */

typedef struct ZAFO_DVR_INQUEST_SEARCH_COND {
    uint8_t byField0;
} ZAFO_DVR_INQUEST_SEARCH_COND;

typedef struct ZAFO_DVR_INQUEST_FILE_RET {
    uint8_t byField0[36];
    uint32_t dwField36;
} ZAFO_DVR_INQUEST_FILE_RET;

/** Starts a search for up to 40 files of an interrogation recorder. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_InquestFindFile(int32_t lUserID);
/** The same with a condition. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_InquestFindFile_V30(int32_t lUserID,
                                                        const ZAFO_DVR_INQUEST_SEARCH_COND* pCond);
/** Polls either. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_InquestFindNextFile(int32_t lFindHandle,
                                                        ZAFO_DVR_INQUEST_FILE_RET* pFile);
/** As ZAFO_DVR_FindClose_V30. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestFindClose(int32_t lFindHandle);

/* The black list and face snapshots */

/** Starts a search for up to 2000 people on the black list. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindBlackList(int32_t lUserID, const ZAFO_VCA_BLACKLIST_COND* pCond);
/** Polls it. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindNextBlackList(int32_t lFindHandle, ZAFO_VCA_BLACKLIST_INFO* pInfo);
/** As ZAFO_DVR_FindClose_V30. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindBlackListClose(int32_t lFindHandle);
/** Starts a search for up to 2000 snapshots. The times are not checked. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindSnapPicture(int32_t lUserID, const ZAFO_DVR_SNAP_PIC_COND* pCond);
/** The same with the advanced condition. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_AdvanceFindSnapPicture(int32_t lUserID,
                                                           const ZAFO_DVR_SNAP_PIC_ADVANCED_COND* pCond);
/** Polls either. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FindNextSnapPic(int32_t lFindHandle, ZAFO_DVR_SNAP_PIC_INFO* pPicture);
/** As ZAFO_DVR_FindClose_V30. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FindSnapPicClose(int32_t lFindHandle);

#endif
