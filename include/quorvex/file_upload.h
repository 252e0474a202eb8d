/* Uploads of a named file. Each start returns a handle, or ZAFO_INVALID_HANDLE: ZAFO_ERR_PARAMETER for a path
 * of more than 128 characters (32 when it has no folder), ZAFO_ERR_OPEN_FILE, or ZAFO_ERR_FILE_FORMAT for an
 * empty file. The device is told the first 36 characters behind the last slash or backslash. The handle stays
 * valid until it is closed or its user logs out. */
#ifndef QUORVEX_FILE_UPLOAD_H
#define QUORVEX_FILE_UPLOAD_H

#include <quorvex/inquest.h>

typedef enum INQUEST_UPLOAD_STATE {
    INQUEST_UPLOAD_NOT_STARTED = -1,
    INQUEST_UPLOAD_FINISHED = 1,
    INQUEST_UPLOAD_RUNNING = 2,
    INQUEST_UPLOAD_FAILED = 3, /**< The device refused the file, or it could not be read. */
    INQUEST_UPLOAD_NETWORK_FAILURE = 4,
    INQUEST_UPLOAD_WAITING = 5,     /**< The device is busy, and the upload goes on. */
    INQUEST_UPLOAD_FIRST_ERROR = 6, /**< 6 to 10 are the recorder's errors 501 to 505. */
    INQUEST_UPLOAD_LAST_ERROR = 10
} INQUEST_UPLOAD_STATE;

enum {
    /** The one upload type of ZAFO_DVR_UploadFile. Its extra record is a ZAFO_DVR_TRANSFER_COND. */
    ZAFO_UPLOAD_WITH_CONDITION = 1
};

/** Uploads the local file sFilePath to an interrogation-room recorder. A NULL sFilePath is
 *  ZAFO_ERR_PARAMETER. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_InquestUploadFile(int32_t lUserID, const char* sFilePath);

/** The same for one of its rooms. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_InquestUploadFile_V30(int32_t lUserID, const ZAFO_DVR_INQUEST_ROOM* pRoom,
                                                          const char* sFilePath);

/** Returns an INQUEST_UPLOAD_STATE, or -1, and the percentage sent in *pPercent (a NULL one is
 * ZAFO_ERR_PARAMETER). The percentage is 100 once the last byte has left, before the
 * device confirms. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_InquestGetUploadState(int32_t lUploadHandle, uint32_t* pPercent);

/** Ends the upload and frees the handle. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InquestUploadClose(int32_t lUploadHandle);

/** Uploads the file at sFilePath, with the extra record pExtra of dwExtraLength bytes that dwUploadType
 * names: a ZAFO_DVR_TRANSFER_COND for ZAFO_UPLOAD_WITH_CONDITION, the only type. A wrong user, type or record
 * is ZAFO_ERR_PARAMETER. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_UploadFile(int32_t lUserID, uint32_t dwUploadType, const void* pExtra,
                                               uint32_t dwExtraLength, const char* sFilePath);

/** As ZAFO_DVR_InquestGetUploadState, but a file that has left whole counts as finished unless the device
 * says otherwise, even if the link is then lost. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_GetUploadState(int32_t lUploadHandle, uint32_t* pPercent);

/** Ends the upload and frees the handle. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_UploadClose(int32_t lUploadHandle);

#endif
