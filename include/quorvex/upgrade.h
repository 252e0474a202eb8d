/* Firmware upgrades. docs/guides/upgrade.md walks through one. */
#ifndef QUORVEX_UPGRADE_H
#define QUORVEX_UPGRADE_H

#include <quorvex/types.h>

typedef enum ZAFO_UPGRADE_STATE {
    ZAFO_UPGRADE_FINISHED = 1,
    ZAFO_UPGRADE_RUNNING = 2,
    ZAFO_UPGRADE_FAILED = 3,    /**< The device refused, or the file is a broken pack or can't be read. */
    ZAFO_UPGRADE_LINK_LOST = 4, /**< The link broke or fell silent. */
    ZAFO_UPGRADE_WRONG_LANGUAGE = 5,
    ZAFO_UPGRADE_FLASH_FAILED = 6
} ZAFO_UPGRADE_STATE;

typedef struct ZAFO_DVR_OPTICAL_UPGRADE_PARAM {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6[16];
    uint16_t wField22;
} ZAFO_DVR_OPTICAL_UPGRADE_PARAM;

/**
 * Starts sending a firmware file to the device, in the background. Of a pack, only the part made for the
 * device is sent. For an alarm host the call takes four seconds longer.
 *
 * @param sFileName  A path of fewer than 260 characters.
 * @return A handle for ZAFO_DVR_GetUpgradeState and ZAFO_DVR_CloseUpgradeHandle, or ZAFO_INVALID_HANDLE with
 *         ZAFO_ERR_OPEN_FILE, with ZAFO_ERR_FILE_FORMAT when the file is too short for an alarm host or is
 *         a pack whose parts can't be told apart (nothing is then sent), or with the device's refusal.
 */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_Upgrade(int32_t lUserID, const char* sFileName);

/** As ZAFO_DVR_Upgrade, for the firmware of the device's adapter. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_AdapterUpgrade(int32_t lUserID, const char* sFileName);

/** As ZAFO_DVR_Upgrade, for a calibration file. The device gets lValue as it is. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_VcalibUpgrade(int32_t lUserID, int32_t lValue, const char* sFileName);

/** As ZAFO_DVR_Upgrade, for an optical unit. A wrong dwSize is ZAFO_ERR_PARAMETER. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_OpticalUpgrade(int32_t lUserID, const char* sFileName,
                                                   const ZAFO_DVR_OPTICAL_UPGRADE_PARAM* pParam);

/** Returns a ZAFO_UPGRADE_STATE, or -1. The last one stays until the handle is closed. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_GetUpgradeState(int32_t lUpgradeHandle);

/** Returns the percentage that the device reported last, or -1. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_GetUpgradeProgress(int32_t lUpgradeHandle);

/**
 * Returns the step that the device reported last and stores its sub-step in *pSubStep, both 0 before the
 * first report. A NULL pSubStep is ZAFO_ERR_PARAMETER.
 * Returns -1 on failure; alarm hosts have no steps, which is ZAFO_ERR_CALL_ORDER.
 */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_GetUpgradeStep(int32_t lUpgradeHandle, int32_t* pSubStep);

/** Frees the handle, and breaks the transfer off if it still runs. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CloseUpgradeHandle(int32_t lUpgradeHandle);

typedef enum ZAFO_NETWORK_ENVIRONMENT {
    ZAFO_NETWORK_FAST = 0,
    ZAFO_NETWORK_SLOW = 1
} ZAFO_NETWORK_ENVIRONMENT;

/**
 * Takes dwEnvironment, a ZAFO_NETWORK_ENVIRONMENT (another is ZAFO_ERR_PARAMETER), for the sessions that
 * start afterwards. On a slow network they bear three
 * times as long a silence, and files go in small packets.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetNetworkEnvironment(uint32_t dwEnvironment);

/* The decoders and wall controllers of a video control system fetch their firmware themselves. */

typedef struct ZAFO_DVR_DVCS_UPGRADE_PARAM {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint8_t byField12[44]; /**< Sent with the stop only. */
} ZAFO_DVR_DVCS_UPGRADE_PARAM;

typedef struct ZAFO_DVR_DVCS_UPGRADE_PROGRESS {
    uint32_t dwPercent;
    uint32_t dwState; /**< ZAFO_UPGRADE_RUNNING, and at last ZAFO_UPGRADE_FINISHED or ZAFO_UPGRADE_FAILED. */
    uint8_t byReserved8[28];
} ZAFO_DVR_DVCS_UPGRADE_PROGRESS;

/** Runs on a thread of the upgrade. dwSize is the size of the record, which is valid until it returns. */
typedef void(ZAFO_CALL* ZAFO_DVCS_UPGRADE_CALLBACK)(int32_t lUpgradeHandle,
                                                    const ZAFO_DVR_DVCS_UPGRADE_PROGRESS* pProgress,
                                                    uint32_t dwSize, void* pUser);

/**
 * Tells such a device to upgrade itself. A lost link is opened again, with the same request, if
 * ZAFO_DVR_SetReconnect allows it; otherwise the callback is not called again.
 *
 * @return A handle for ZAFO_DVR_StopUpgrade, or ZAFO_INVALID_HANDLE; ZAFO_ERR_VERSION_MISMATCH for a wrong
 * dwSize.
 */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_StartUpgrade(int32_t lUserID, const ZAFO_DVR_DVCS_UPGRADE_PARAM* pParam,
                                                 ZAFO_DVCS_UPGRADE_CALLBACK cbProgress, void* pUser);

/**
 * Tells the device to stop, then frees the handle. If the device can't be told, the handle stays.
 * A wrong dwSize is ZAFO_ERR_PARAMETER.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopUpgrade(int32_t lUserID, const ZAFO_DVR_DVCS_UPGRADE_PARAM* pParam,
                                                  int32_t lUpgradeHandle);

#endif
