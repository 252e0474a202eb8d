/* The tables of a matrix switcher: trunks, cameras, monitors, matrices, serial ports, users, resource sets
 * and user groups.
 *
 * A get fails with ZAFO_ERR_VERSION_MISMATCH for a reply of the wrong length. An add or a change fails with
 * ZAFO_ERR_PARAMETER for a wrong dwSize, unless its record says otherwise. */
#ifndef QUORVEX_MATRIX_RESOURCES_H
#define QUORVEX_MATRIX_RESOURCES_H

#include <quorvex/types.h>

/** The caller's array for a call that lists items. Such a call fails with ZAFO_ERR_BUFFER_TOO_SMALL, and
 *  dwCount set, when the array or the device's reply does not hold that many. */
typedef struct ZAFO_DVR_MATRIX_LIST {
    uint32_t dwSize;    /**< Written by the call. */
    uint16_t wSelector; /**< Read by ZAFO_DVR_GetAllValidWinInfo only. */
    uint8_t byReserved6[10];
    uint32_t dwCount; /**< Written by the call. */
    void* pItems;
    uint32_t dwItemsSize; /**< In bytes. */
} ZAFO_DVR_MATRIX_LIST;

/** A link between two matrices. The caller's dwSize is not checked; a wrong one from the device is
 *  ZAFO_ERR_PARAMETER. */
typedef struct ZAFO_DVR_MATRIX_TRUNK {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byField8[32];
    uint32_t dwField40;
    uint32_t dwField44;
    uint8_t byField48[4];
    uint16_t wField52;
    uint8_t byField54[18];
} ZAFO_DVR_MATRIX_TRUNK;

typedef struct ZAFO_DVR_MATRIX_CAMERA {
    uint32_t dwSize; /**< Travels unchanged and unchecked: a get gives the device's 108. */
    uint8_t byField4[32];
    uint32_t dwField36;
    uint32_t dwField40;
    uint8_t byField44[8];
    ZAFO_DVR_TIME_WORDS struTime; /**< Local time, or all zero. */
    uint8_t byField76[32];
    uint8_t byField108[20];
} ZAFO_DVR_MATRIX_CAMERA;

typedef struct ZAFO_DVR_MATRIX_MONITOR {
    uint32_t dwSize; /**< Travels unchanged and unchecked: a get gives the device's 104. */
    uint8_t byField4[32];
    uint32_t dwField36;
    uint32_t dwField40;
    uint8_t byField44[4];
    ZAFO_DVR_TIME_WORDS struTime; /**< Local time, or all zero. */
    uint8_t byField72[32];
    uint8_t byField104[20];
} ZAFO_DVR_MATRIX_MONITOR;

enum { ZAFO_MATRIX_FORM_PLAIN = 1, ZAFO_MATRIX_FORM_NETWORK = 2 };

typedef struct ZAFO_DVR_MATRIX_PLAIN_FORM {
    uint8_t byField0[2];
    uint8_t byReserved2[2];
    uint32_t dwField4;
    uint8_t byField8[4];
    uint32_t dwField12;
} ZAFO_DVR_MATRIX_PLAIN_FORM;

typedef struct ZAFO_DVR_MATRIX_NETWORK_FORM {
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wField144;
    uint8_t byField146;
    uint8_t byReserved147[69];
} ZAFO_DVR_MATRIX_NETWORK_FORM;

typedef union ZAFO_DVR_MATRIX_FORM {
    ZAFO_DVR_MATRIX_PLAIN_FORM struPlain;
    ZAFO_DVR_MATRIX_NETWORK_FORM struNetwork;
} ZAFO_DVR_MATRIX_FORM;

typedef struct ZAFO_DVR_MATRIX_INFO {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byField8[32];
    uint8_t byForm; /**< ZAFO_MATRIX_FORM_*. With any other value uForm does not travel. */
    uint8_t byField41[7];
    ZAFO_DVR_MATRIX_FORM uForm;
    uint32_t dwField264;
    uint32_t dwField268;
    char sUserName[32];
    char sPassword[16];
    ZAFO_DVR_TIME_WORDS struTime; /**< Local time, or all zero. */
    uint8_t byField344[32];
    uint8_t byField376[20];
} ZAFO_DVR_MATRIX_INFO;

typedef struct ZAFO_DVR_MATRIX_UART {
    uint32_t dwSize;
    uint8_t byField4[32];
    uint16_t wField36;
    uint8_t byField38[8];
    uint8_t byField46[22];
} ZAFO_DVR_MATRIX_UART;

typedef struct ZAFO_DVR_MATRIX_USER {
    uint32_t dwSize;
    char sUserName[32];
    char sPassword[16];
    uint8_t byField52[2];
    uint8_t byField54[18];
} ZAFO_DVR_MATRIX_USER;

typedef struct ZAFO_DVR_MATRIX_RESOURCE {
    uint32_t dwSize;
    uint8_t byField4[32];
    uint8_t byField36[2];
    uint16_t wField38;
    uint32_t dwField40[512];
    uint8_t byField2088[20];
} ZAFO_DVR_MATRIX_RESOURCE;

typedef struct ZAFO_DVR_MATRIX_USER_GROUP {
    uint32_t dwSize;
    uint8_t byField4[32];
    uint16_t wField36[255];
    uint16_t wField546[255];
    uint8_t byFlag1056[32]; /**< Each 0 or 1. */
    uint8_t byField1088[20];
} ZAFO_DVR_MATRIX_USER_GROUP;

/** Reads the trunk numbered dwIndex. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetTrunkInfo(int32_t lUserID, uint32_t dwIndex,
                                                         ZAFO_DVR_MATRIX_TRUNK* lpTrunk);
/** Adds a trunk. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixAddTrunk(int32_t lUserID, const ZAFO_DVR_MATRIX_TRUNK* lpTrunk);
/** Changes a trunk. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixModTrunkInfo(int32_t lUserID,
                                                         const ZAFO_DVR_MATRIX_TRUNK* lpTrunk);
/** Applies control byControl (1, 2 or 3) to trunk number dwTrunk. Errors: ZAFO_ERR_PARAMETER for any other
 *  byControl, with nothing sent. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixTrunkCtrl(int32_t lUserID, uint32_t dwTrunk, uint8_t byControl);
/** Reads the status of trunk number dwTrunk into the byte *pStatus (the low byte of the device's word).
 *  Errors: ZAFO_ERR_PARAMETER for a NULL pStatus. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixTrunkStatusQuery(int32_t lUserID, uint32_t dwTrunk,
                                                             uint8_t* pStatus);
/** Lists every trunk as a ZAFO_DVR_MATRIX_TRUNK. The array is required. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetAllTrunkInfo(int32_t lUserID, ZAFO_DVR_MATRIX_LIST* lpList);

/** Reads the camera numbered dwIndex. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetSingleCameraInfo(int32_t lUserID, uint32_t dwIndex,
                                                                ZAFO_DVR_MATRIX_CAMERA* lpCamera);
/** Adds dwCount cameras from an array of dwArraySize bytes.
 *  Errors: ZAFO_ERR_PARAMETER for a count of 0 or an array that does not hold them. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixAddCamera(int32_t lUserID, uint32_t dwCount,
                                                      const ZAFO_DVR_MATRIX_CAMERA* lpArray,
                                                      uint32_t dwArraySize);
/** Changes a camera. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixModCameraInfo(int32_t lUserID,
                                                          const ZAFO_DVR_MATRIX_CAMERA* lpCamera);
/** Deletes the camera numbered dwIndex. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixDelCamera(int32_t lUserID, uint32_t dwIndex);
/** Lists every camera as a ZAFO_DVR_MATRIX_CAMERA. The array is required. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetAllCameraInfo(int32_t lUserID, ZAFO_DVR_MATRIX_LIST* lpList);

/** Reads the monitor numbered dwIndex. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetSingleMonitorInfo(int32_t lUserID, uint32_t dwIndex,
                                                                 ZAFO_DVR_MATRIX_MONITOR* lpMonitor);
/** Adds dwCount monitors from an array of dwArraySize bytes.
 *  Errors: ZAFO_ERR_PARAMETER for a count of 0 or an array that does not hold them. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixAddMonitor(int32_t lUserID, uint32_t dwCount,
                                                       const ZAFO_DVR_MATRIX_MONITOR* lpArray,
                                                       uint32_t dwArraySize);
/** Changes a monitor. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixModMonitorInfo(int32_t lUserID,
                                                           const ZAFO_DVR_MATRIX_MONITOR* lpMonitor);
/** Deletes the monitor numbered dwIndex. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixDelMonitor(int32_t lUserID, uint32_t dwIndex);
/** Lists every monitor as a ZAFO_DVR_MATRIX_MONITOR. The array is required. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetAllMonitorInfo(int32_t lUserID, ZAFO_DVR_MATRIX_LIST* lpList);

/** Reads the matrix numbered dwIndex. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetSingleMatrixInfo(int32_t lUserID, uint32_t dwIndex,
                                                          ZAFO_DVR_MATRIX_INFO* lpMatrix);
/** Adds a matrix. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AddMatrix(int32_t lUserID, const ZAFO_DVR_MATRIX_INFO* lpMatrix);
/** Changes a matrix. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ModMatrixInfo(int32_t lUserID, const ZAFO_DVR_MATRIX_INFO* lpMatrix);
/** Deletes the matrix numbered dwIndex. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DelMatrix(int32_t lUserID, uint32_t dwIndex);
/** Lists every matrix as a ZAFO_DVR_MATRIX_INFO. The array is required. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetAllMatrixInfo(int32_t lUserID, ZAFO_DVR_MATRIX_LIST* lpList);

/** Reads the serial port numbered dwIndex. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetUartParam(int32_t lUserID, uint32_t dwIndex,
                                                         ZAFO_DVR_MATRIX_UART* lpUart);
/** Changes the serial port numbered dwIndex. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetUartParam(int32_t lUserID, uint32_t dwIndex,
                                                         const ZAFO_DVR_MATRIX_UART* lpUart);

/** Reads the user numbered dwIndex. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetUserInfo(int32_t lUserID, uint32_t dwIndex,
                                                        ZAFO_DVR_MATRIX_USER* lpUser);
/** Adds a user under the number dwIndex. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixAddUser(int32_t lUserID, uint32_t dwIndex,
                                                    const ZAFO_DVR_MATRIX_USER* lpUser);
/** Changes the user numbered dwIndex. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixModUserInfo(int32_t lUserID, uint32_t dwIndex,
                                                        const ZAFO_DVR_MATRIX_USER* lpUser);
/** Deletes the user numbered dwIndex. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixDelUser(int32_t lUserID, uint32_t dwIndex);

/** Reads the resource set numbered dwIndex. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetResourceInfo(int32_t lUserID, uint32_t dwIndex,
                                                            ZAFO_DVR_MATRIX_RESOURCE* lpResource);
/** Adds a resource set under the number dwIndex. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixAddResourceInfo(int32_t lUserID, uint32_t dwIndex,
                                                            const ZAFO_DVR_MATRIX_RESOURCE* lpResource);
/** Changes the resource set numbered dwIndex. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixModResourceInfo(int32_t lUserID, uint32_t dwIndex,
                                                            const ZAFO_DVR_MATRIX_RESOURCE* lpResource);
/** Deletes the resource set numbered dwIndex. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixDelResourceInfo(int32_t lUserID, uint32_t dwIndex);

/** Reads the user group numbered dwIndex. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetUserGroupInfo(int32_t lUserID, uint32_t dwIndex,
                                                             ZAFO_DVR_MATRIX_USER_GROUP* lpGroup);
/** Adds a user group under the number dwIndex. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixAddUserGroupInfo(int32_t lUserID, uint32_t dwIndex,
                                                             const ZAFO_DVR_MATRIX_USER_GROUP* lpGroup);
/** Changes the user group numbered dwIndex. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixModUserGroupInfo(int32_t lUserID, uint32_t dwIndex,
                                                             const ZAFO_DVR_MATRIX_USER_GROUP* lpGroup);
/** Deletes the user group numbered dwIndex. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixDelUserGroup(int32_t lUserID, uint32_t dwIndex);

#endif
