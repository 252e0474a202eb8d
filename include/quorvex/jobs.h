/* Long jobs on a device's disks, and the tests that a device runs on request. Each start returns a handle, or
 * ZAFO_INVALID_HANDLE. The handle stays valid, whatever becomes of the job, until it is closed or its user
 * logs out. */
#ifndef QUORVEX_JOBS_H
#define QUORVEX_JOBS_H

#include <quorvex/types.h>

enum {
    /** The status of a disk expansion, fast configuration or e-mail test whose link broke or fell silent. */
    ZAFO_JOB_LINK_LOST = 400
};

typedef enum ZAFO_FORMAT_STATE {
    ZAFO_FORMAT_WAITING = -1, /**< A push-mode device has not opened its link yet. */
    ZAFO_FORMAT_RUNNING = 0,
    ZAFO_FORMAT_FINISHED = 1,
    ZAFO_FORMAT_FAILED = 2
} ZAFO_FORMAT_STATE;

/** Starts formatting disk number lDiskNumber, as the device counts them. A failure later on posts
 * ZAFO_EXCEPTION_DISK_FORMAT. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_FormatDisk(int32_t lUserID, int32_t lDiskNumber);

/**
 * @param pDisk     Receives the disk that is being formatted, or -1 before the first report.
 * @param pPercent  Receives how much of that disk is done.
 * @param pState    Receives a ZAFO_FORMAT_STATE.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetFormatProgress(int32_t lFormatHandle, int32_t* pDisk,
                                                        int32_t* pPercent, int32_t* pState);

/** Closes the link and frees the handle. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CloseFormatHandle(int32_t lFormatHandle);

/** Starts a disk expansion. The device gets dwValue as it is. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_ExpandDisk(int32_t lUserID, uint32_t dwValue);

/** Gives in *pStatus the device's last status word: 0 before the first, ZAFO_JOB_LINK_LOST once the link
 *  has ended. A NULL pStatus is ZAFO_ERR_PARAMETER. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetExpandProgress(int32_t lExpandHandle, uint32_t* pStatus);

/** Closes the link and frees the handle. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CloseExpandHandle(int32_t lExpandHandle);

/** Starts the fast configuration of a RAID. The device gets the first 16 characters of sText, which must not
 *  be NULL. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_RaidFastConfig(int32_t lUserID, const char* sText);

/** As ZAFO_DVR_GetExpandProgress. Status words from 400 to 600 are failures. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_FastConfigProcess(int32_t lConfigHandle, uint32_t* pStatus);

/** Closes the link and frees the handle. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CloseFastConfig(int32_t lConfigHandle);

/** The device's final words of an e-mail test. */
enum { ZAFO_EMAIL_TEST_SENT = 100, ZAFO_EMAIL_TEST_FAILED = 500 };

/** Has the device send a mail with its stored settings. A lost link posts ZAFO_EXCEPTION_EMAIL_TEST. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_StartEmailTest(int32_t lUserID);

/** Gives in *pStatus the device's last status word, 0 before the first, or ZAFO_JOB_LINK_LOST. A NULL
 *  pStatus is ZAFO_ERR_PARAMETER. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetEmailTestProgress(int32_t lTestHandle, uint32_t* pStatus);

/** Closes the link and frees the handle. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopEmailTest(int32_t lTestHandle);

typedef struct ZAFO_DVR_NETWORK_FLOW_PARAM {
    uint32_t dwSize; /**< Not checked. */
    uint32_t dwField4;
    uint32_t dwField8;
    uint8_t byReserved12[8];
} ZAFO_DVR_NETWORK_FLOW_PARAM;

typedef struct ZAFO_DVR_NETWORK_FLOW_REPORT {
    uint32_t dwLength; /**< Of the device's report, which may be longer than this record. */
    uint32_t dwField4;
    uint32_t dwField8;
} ZAFO_DVR_NETWORK_FLOW_REPORT;

/** Runs on a thread of the test. The report is valid until it returns. */
typedef void(ZAFO_CALL* ZAFO_NETWORK_FLOW_CALLBACK)(int32_t lTestHandle,
                                                    const ZAFO_DVR_NETWORK_FLOW_REPORT* pReport, void* pUser);

/** Has the device report its traffic until stopped. A lost link posts ZAFO_EXCEPTION_NETWORK_FLOW_TEST. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_StartNetworkFlowTest(int32_t lUserID,
                                                         const ZAFO_DVR_NETWORK_FLOW_PARAM* pParam,
                                                         ZAFO_NETWORK_FLOW_CALLBACK cbReport, void* pUser);

/** Closes the link and frees the handle. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopNetworkFlowTest(int32_t lTestHandle);

typedef enum ZAFO_T1_TEST_STATUS {
    ZAFO_T1_TEST_FINISHED = 1,
    ZAFO_T1_TEST_RUNNING = 2,
    ZAFO_T1_TEST_FAILED = 3 /**< The link broke or fell silent. */
} ZAFO_T1_TEST_STATUS;

/** Runs on a thread of the test. It gets the user, not the handle. dwType is 0. NULL data ends the test. */
typedef void(ZAFO_CALL* ZAFO_T1_TEST_CALLBACK)(int32_t lUserID, uint32_t dwType, const uint8_t* pData,
                                               uint32_t dwLength, void* pUser);

typedef struct ZAFO_DVR_T1_TEST_PARAM {
    uint8_t byReserved0[268];
    ZAFO_T1_TEST_CALLBACK cbData;
    void* pUser;
} ZAFO_DVR_T1_TEST_PARAM;

/** Has the device stream its test data to the callback. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_StartT1Test(int32_t lUserID, const ZAFO_DVR_T1_TEST_PARAM* pParam);

/** Gives a ZAFO_T1_TEST_STATUS in *pStatus. A NULL pStatus is ZAFO_ERR_PARAMETER. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetT1TestStatus(int32_t lTestHandle, int32_t* pStatus);

/** Closes the link and frees the handle of a T1 test. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopTT1Test(int32_t lTestHandle);

#endif
