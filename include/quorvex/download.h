/* Copying a file that a device offers into a local one. For recordings, see playback.h. */
#ifndef QUORVEX_DOWNLOAD_H
#define QUORVEX_DOWNLOAD_H

#include <quorvex/recordings.h>

typedef enum ZAFO_DOWNLOAD_KIND {
    ZAFO_DOWNLOAD_CHOSEN_FILE = 0, /**< By a ZAFO_DVR_TRANSFER_COND. */
    ZAFO_DOWNLOAD_FIXED_FILE = 1   /**< Takes no record. */
} ZAFO_DOWNLOAD_KIND;

typedef enum ZAFO_DOWNLOAD_STATE {
    ZAFO_DOWNLOAD_FINISHED = 1,
    ZAFO_DOWNLOAD_RUNNING = 2,
    ZAFO_DOWNLOAD_FAILED = 3,
    ZAFO_DOWNLOAD_UNKNOWN_END = 4 /**< The device sent something unknown before all bytes had come. */
} ZAFO_DOWNLOAD_STATE;

/** Starts a download of dwKind, a ZAFO_DOWNLOAD_KIND, and returns its handle, or -1. pCond, of dwCondSize
 * bytes, is the kind's record, and sLocalFile the local file, whose name has at most 256 characters. An
 * existing file is emptied only once the device has agreed. Errors: ZAFO_ERR_PARAMETER for another kind or a
 * record of another size, a NULL sLocalFile or one above 256 characters, ZAFO_ERR_VERSION_MISMATCH for a
 * wrong dwSize in the record, ZAFO_ERR_OPEN_FILE. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_StartDownload(int32_t lUserID, uint32_t dwKind, const void* pCond,
                                                  uint32_t dwCondSize, const char* sLocalFile);

/** Returns a ZAFO_DOWNLOAD_STATE, or -1, and the percentage done in *pPercent (a NULL one is
 * ZAFO_ERR_PARAMETER). The percentage stays 0 when the device named no size. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_GetDownloadState(int32_t lHandle, uint32_t* pPercent);

/** Ends a download and frees its handle, also after it has finished. What was written stays. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopDownload(int32_t lHandle);

#endif
