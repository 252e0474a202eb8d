/* Remote configuration: lists, long operations and uploads, each on a link of its own. A handle stays valid,
 * whatever becomes of the exchange, until it is stopped or its user logs out. Callbacks run on a thread of
 * the session, and what they point to is valid during the call only. */
#ifndef QUORVEX_REMOTE_CONFIG_H
#define QUORVEX_REMOTE_CONFIG_H

#include <quorvex/remote_config_records.h>

/** The commands of ZAFO_DVR_StartRemoteConfig, each with its input and then its results. */
enum {
    /* Lists, read with ZAFO_DVR_GetNextRemoteConfig. */
    ZAFO_REMOTE_LIST_1717 = 1717,             /**< None; ZAFO_DVR_REMOTE_ITEM1717 */
    ZAFO_REMOTE_LIST_2034 = 2034,             /**< ZAFO_DVR_REMOTE_COND2034; ZAFO_DVR_CFG1182 */
    ZAFO_REMOTE_LIST_2035 = 2035,             /**< ZAFO_DVR_REMOTE_COND2034; ZAFO_DVR_CFG1184 */
    ZAFO_REMOTE_LIST_2057 = 2057,             /**< ZAFO_DVR_INPUT_INFO; ZAFO_DVR_REMOTE_ITEM2057 */
    ZAFO_REMOTE_LIST_2060 = 2060,             /**< ZAFO_DVR_REMOTE_COND2060; ZAFO_DVR_REMOTE_ITEM2060 */
    ZAFO_REMOTE_LIST_IPV6 = 3236,             /**< ZAFO_DVR_IPV6_LIST_COND; ZAFO_DVR_IPV6_LIST_ITEM */
    ZAFO_REMOTE_LIST_ECT_CHANNELS = 5082,     /**< None; ZAFO_DVR_ECT_CHANNEL_STATE */
    ZAFO_REMOTE_LIST_VQD_PLANS = 5100,        /**< Ignored; ZAFO_DVR_PLAN_VQD_CFG */
    ZAFO_REMOTE_LIST_VQD_PLAN_STREAMS = 5101, /**< ZAFO_DVR_PLAN_VQD_CFG; ZAFO_DVR_STREAM_INFO */
    ZAFO_REMOTE_LIST_NAS_DIRECTORIES = 6161,  /**< ZAFO_DVR_NAS_SEARCH_COND; ZAFO_DVR_NAS_DIRECTORY */
    ZAFO_REMOTE_LIST_N_PLUS_ONE = 6222,       /**< Ignored; ZAFO_DVR_N_PLUS_ONE_DEVICE_INFO */
    ZAFO_REMOTE_LIST_FC = 6229,               /**< Ignored; ZAFO_DVR_FC_INFO */
    ZAFO_REMOTE_LIST_CDW_STATES = 6350,       /**< ZAFO_DVR_INQUEST_ROOM; ZAFO_DVR_INQUEST_CDW_STATE */
    /** Any number of uint32_t; ZAFO_DVR_VQD_DIAGNOSE_INFO. Its state is 1000 after data, and 1002 at the end.
     */
    ZAFO_REMOTE_LIST_VQD_DIAGNOSES = 6408,

    /** None; LONGCFG_CB_PROGRESS and LONGCFG_CB_STATUS, each pointing to a uint32_t. */
    ZAFO_REMOTE_JOB_2041 = 2041,
    ZAFO_REMOTE_JOB_2042 = 2042, /**< The same. */
    /** ZAFO_DVR_REMOTE_COND3370; LONGCFG_CB_DATA pointing to a uint32_t. */
    ZAFO_REMOTE_VALUES_3370 = 3370,
    /** None, data follows with ZAFO_DVR_SendRemoteConfig; LONGCFG_CB_DATA with the device's bytes. */
    ZAFO_REMOTE_DATA_STREAM = 5080,
    /** Ignored; LONGCFG_CB_DATA with each ZAFO_DVR_STREAM_INFO, then success or failure by value. */
    ZAFO_REMOTE_STREAM_IDS = 6023,
    /** Ignored; only the state: 1000 done, 1002 failed, 1003 to 1008 steps, 1009 to 1029 other endings. */
    ZAFO_REMOTE_JOB_6212 = 6212,
    /** ZAFO_DVR_VEHICLE_GPS_COND; LONGCFG_CB_DATA with each ZAFO_DVR_VEHICLE_GPS_INFO, and the other
     * ZAFO_GPS_EVENT values by value. */
    ZAFO_REMOTE_VEHICLE_GPS = 8016,

    /* Uploads. The callback's type is a ZAFO_SDK_CALLBACK_STATUS, and only FAILED comes with the result. */
    ZAFO_REMOTE_UPLOAD_FILE = 6172,       /**< ZAFO_DVR_REMOTE_UPLOAD; ZAFO_DVR_REMOTE_UPLOAD_RESULT */
    ZAFO_REMOTE_UPLOAD_TO_STREAMS = 6174, /**< ZAFO_DVR_STREAM_UPLOAD; ZAFO_DVR_STREAM_UPLOAD_RESULT */

    /* These report each ZAFO_REMOTE_JOB_STATE by value. */
    ZAFO_REMOTE_SET_ACCESS_CAMERA = 6202, /**< ZAFO_DVR_ACCESS_CAMERA_INFO */
    ZAFO_REMOTE_RAID_PULL_DISK = 6203,    /**< uint32_t */
    ZAFO_REMOTE_RAID_SCAN = 6204          /**< Ignored */
};

typedef enum LONGCFG_CB_TYPE {
    LONGCFG_CB_STATUS = 0,
    LONGCFG_CB_PROGRESS = 1, /**< 0 to 100. */
    LONGCFG_CB_DATA = 2
} LONGCFG_CB_TYPE;

typedef enum ZAFO_SDK_CALLBACK_STATUS {
    ZAFO_SDK_CALLBACK_STATUS_SUCCESS = 1000,
    ZAFO_SDK_CALLBACK_STATUS_IN_PROGRESS = 1001,
    ZAFO_SDK_CALLBACK_STATUS_FAILED = 1002,
    ZAFO_SDK_CALLBACK_STATUS_EXCEPTION = 1003,
    ZAFO_SDK_CALLBACK_STATUS_LANGUAGE_MISMATCH = 1004,
    ZAFO_SDK_CALLBACK_STATUS_DEV_TYPE_MISMATCH = 1005
} ZAFO_SDK_CALLBACK_STATUS;

typedef enum LONGCFG_GETNEXT_RESULT {
    LONGCFG_GETNEXT_RECORD = 1000,
    LONGCFG_GETNEXT_WAIT = 1001,     /**< Nothing yet: call again later. */
    LONGCFG_GETNEXT_FINISHED = 1002, /**< Unlike the state of that value, a good end. */
    LONGCFG_GETNEXT_FAILED = 1003
} LONGCFG_GETNEXT_RESULT;

typedef enum ZAFO_REMOTE_JOB_STATE {
    ZAFO_REMOTE_JOB_SUCCEEDED = 1,
    ZAFO_REMOTE_JOB_FAILED = 2, /**< Also when the link is lost. */
    ZAFO_REMOTE_JOB_RUNNING = 3,
    ZAFO_PULL_DISK_NO_ARRAY = 4,
    ZAFO_PULL_DISK_UNSUPPORTED = 5,
    ZAFO_RAID_SCAN_UNSUPPORTED = 4
} ZAFO_REMOTE_JOB_STATE;

typedef enum ZAFO_GPS_EVENT {
    ZAFO_GPS_SEARCHING = 0,
    ZAFO_GPS_RECORD = 1,
    ZAFO_GPS_FINISHED = 2,
    ZAFO_GPS_FAILED = 3
} ZAFO_GPS_EVENT;

/** "By value" means type LONGCFG_CB_STATUS, length 4, and the number itself in place of the pointer:
 * `(uint32_t)(uintptr_t)pBuffer`. */
typedef void(ZAFO_CALL* RemoteConfigCallBack)(uint32_t dwType, const void* pBuffer, uint32_t dwLength,
                                              void* pUser);
/** dwState is a ZAFO_REMOTE_JOB_STATE. */
typedef void(ZAFO_CALL* RemoteConfigStateCallBack)(int32_t lHandle, uint32_t dwState, void* pUser);
/** dwType is a ZAFO_GPS_EVENT. Only ZAFO_GPS_RECORD has a buffer, a ZAFO_DVR_VEHICLE_GPS_INFO. */
typedef void(ZAFO_CALL* VehicleGpsCallBack)(int32_t lHandle, uint32_t dwType, const void* pBuffer,
                                            uint32_t dwLength, void* pUser);

/**
 * Starts the ZAFO_REMOTE_* command dwCommand with its dwInputLength bytes of input at pInput (NULL and 0 for
 * a command that takes none). Returns a handle, or ZAFO_INVALID_HANDLE: ZAFO_ERR_PARAMETER for an unknown
 * command or a wrong input, ZAFO_ERR_OPEN_FILE for a file that can't be uploaded. Input to a command that
 * takes none fails and leaves the last error as it was.
 * @param cbResult  May be NULL. Lists don't use it.
 */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_StartRemoteConfig(int32_t lUserID, uint32_t dwCommand, const void* pInput,
                                                      uint32_t dwInputLength, RemoteConfigCallBack cbResult,
                                                      void* pUser);

/**
 * Takes the next record of a list into the caller's pRecord, which must not be NULL, without waiting. Returns
 * a LONGCFG_GETNEXT_RESULT, or -1. Records that came before the end or a failure are given first. The device
 * is held back while 1 MiB of them waits.
 * @param dwSize  Must be sizeof the command's record: exactly this many bytes are taken.
 */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_GetNextRemoteConfig(int32_t lHandle, void* pRecord, uint32_t dwSize);

/**
 * Sends the dwLength bytes at pData as they stand on a ZAFO_REMOTE_DATA_STREAM session (a NULL pData or a
 * negative handle is ZAFO_ERR_PARAMETER), and returns when all have left. A lost link
 * or a stop ends it with ZAFO_ERR_SEND. Any other session is ZAFO_ERR_CALL_ORDER.
 * @param dwDataType  Not sent.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SendRemoteConfig(int32_t lHandle, uint32_t dwDataType,
                                                       const void* pData, uint32_t dwLength);

/** Gives in *pState (which must not be NULL) 0 at first, and then what the command reports: mostly a
 * ZAFO_SDK_CALLBACK_STATUS, which is FAILED after a lost link. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetRemoteConfigState(int32_t lHandle, uint32_t* pState);

/** Ends the exchange and frees a handle of any start in this header. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopRemoteConfig(int32_t lHandle);

/** The same as ZAFO_DVR_StopRemoteConfig. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CloseLongCfgHandle(int32_t lHandle);

/** Prepares RAID number dwNumber for the safe removal of disks; cbState is given the job's states. Returns a
 *  handle, or ZAFO_INVALID_HANDLE. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_RaidPullDiskStart(int32_t lUserID, uint32_t dwNumber,
                                                      RemoteConfigStateCallBack cbState, void* pUser);

/** Makes the device scan for arrays; cbState is given the job's states. Returns a handle, or
 *  ZAFO_INVALID_HANDLE. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_ScanRaidStart(int32_t lUserID, RemoteConfigStateCallBack cbState,
                                                  void* pUser);

/** Sets the camera that is attached to channel dwChannel; cbState is given the job's states. Returns a
 * handle, or ZAFO_INVALID_HANDLE. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_SetAccessCameraInfo(int32_t lUserID, uint32_t dwChannel,
                                                        const ZAFO_DVR_ACCESS_CAMERA_INFO* pCamera,
                                                        RemoteConfigStateCallBack cbState, void* pUser);

/** Fetches a vehicle's recorded positions, which are given to cbGps. pCond and cbGps are required, else
 * ZAFO_ERR_PARAMETER. Returns a handle, or
 * ZAFO_INVALID_HANDLE. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_GetVehicleGpsInfo(int32_t lUserID, const ZAFO_DVR_VEHICLE_GPS_COND* pCond,
                                                      VehicleGpsCallBack cbGps, void* pUser);

#endif
