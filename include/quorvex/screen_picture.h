/* Uploading a picture to a device, and receiving the pictures of its screens. */
#ifndef QUORVEX_SCREEN_PICTURE_H
#define QUORVEX_SCREEN_PICTURE_H

#include <quorvex/types.h>

typedef enum ZAFO_PICUPLOAD_STATE {
    ZAFO_PICUPLOAD_FINISHED = 1,
    ZAFO_PICUPLOAD_RUNNING = 2,
    ZAFO_PICUPLOAD_FAILED = 3,   /**< The device refused, or the file can't be read. */
    ZAFO_PICUPLOAD_LINK_LOST = 4 /**< The link broke or fell silent. */
} ZAFO_PICUPLOAD_STATE;

typedef struct ZAFO_DVR_PIC_UPLOAD_PARAM {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byReserved6[2];
    uint8_t byField8;
    uint8_t byField9;
    uint8_t byReserved10[2];
    uint16_t wField12;
    uint16_t wField14;
    uint8_t byField16[32];
    uint8_t byReserved48[32];
} ZAFO_DVR_PIC_UPLOAD_PARAM;

/**
 * Starts sending a picture file to the device, in the background.
 *
 * @param sFileName  A path of fewer than 260 characters.
 * @return A handle, or ZAFO_INVALID_HANDLE with ZAFO_ERR_VERSION_MISMATCH for a wrong dwSize,
 *         ZAFO_ERR_OPEN_FILE, ZAFO_ERR_FILE_FORMAT for an empty file, or the device's refusal.
 */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_PicUpload(int32_t lUserID, const char* sFileName,
                                              const ZAFO_DVR_PIC_UPLOAD_PARAM* pParam);

/** Returns the percentage of the file that the device has acknowledged, or -1. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_GetPicUploadProgress(int32_t lUploadHandle);

/** Returns a ZAFO_PICUPLOAD_STATE, or -1. The last one stays until the handle is closed. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_GetPicUploadState(int32_t lUploadHandle);

/** Frees the handle, and breaks the upload off if it still runs. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CloseUploadHandle(int32_t lUploadHandle);

/** The meaning of the blocks other than pictures is the device's. */
typedef enum ZAFO_PIC_VIEW_DATA_TYPE {
    ZAFO_PIC_VIEW_TYPE0 = 0,
    ZAFO_PIC_VIEW_PICTURE = 2,
    ZAFO_PIC_VIEW_TYPE3 = 3
} ZAFO_PIC_VIEW_DATA_TYPE;

/** Runs on a thread of the view. dwType is a ZAFO_PIC_VIEW_DATA_TYPE. The data is valid until it returns. */
typedef void(ZAFO_CALL* ZAFO_PIC_VIEW_CALLBACK)(int32_t lViewHandle, uint32_t dwType, const uint8_t* pData,
                                                uint32_t dwLength, void* pUser);

typedef struct ZAFO_DVR_PIC_PREVIEW_PARAM {
    uint32_t dwSize;
    uint32_t dwField4; /**< All that an old device is told. */
    uint32_t dwField8;
    uint8_t byReserved12[12];
    uint8_t byField24;
    uint8_t byReserved25[3];
    uint32_t dwField28;
    uint32_t dwField32;
    uint32_t dwField36;
    uint8_t byField40;
    uint8_t byReserved41[15];
} ZAFO_DVR_PIC_PREVIEW_PARAM;

/**
 * Starts receiving pictures. A lost link is opened again if ZAFO_DVR_SetReconnect allows it, with
 * ZAFO_EXCEPTION_PICTURE_VIEW_RECONNECTING before each attempt and ZAFO_EXCEPTION_PICTURE_VIEW_RECONNECTED
 * after the one that succeeds. Otherwise ZAFO_EXCEPTION_PICTURE_VIEW is posted.
 *
 * @return A handle for ZAFO_DVR_StopScreenPic, or ZAFO_INVALID_HANDLE. A wrong dwSize is
 *         ZAFO_ERR_VERSION_MISMATCH. After ZAFO_ERR_NO_SUCH_USER the device had forgotten the login: start
 * again.
 */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_StartPicPreview(int32_t lUserID, const ZAFO_DVR_PIC_PREVIEW_PARAM* pParam,
                                                    ZAFO_PIC_VIEW_CALLBACK cbData, void* pUser);

/** As ZAFO_DVR_StartPicPreview, with dwValue for dwField4 and the other members zero. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_StartScreenPic(int32_t lUserID, uint32_t dwValue,
                                                   ZAFO_PIC_VIEW_CALLBACK cbData, void* pUser);

/** Replaces a view's callback. When it returns, the old one is no longer running on another thread. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPicViewDataCallBack(int32_t lViewHandle,
                                                             ZAFO_PIC_VIEW_CALLBACK cbData, void* pUser);

/** Ends a view, also one that a device offered, and frees the handle. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopScreenPic(int32_t lViewHandle);

typedef struct ZAFO_DVR_PIC_VIEW_REQUEST {
    uint32_t dwSize;
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wPort;
    uint8_t byField150;
    uint8_t byReserved151[29];
} ZAFO_DVR_PIC_VIEW_REQUEST;

/**
 * Asks the device to offer its pictures at an address and port; see ZAFO_DVR_SetPicViewResponseCallBack.
 * A wrong dwSize is ZAFO_ERR_VERSION_MISMATCH.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PicViewRequest(int32_t lUserID,
                                                     const ZAFO_DVR_PIC_VIEW_REQUEST* pRequest);

#endif
