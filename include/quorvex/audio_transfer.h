/* Moves audio files to and from a device, in the background. The application polls the state and then stops
 * the transfer; no exception is posted. The handle of any start works with every progress, state and stop
 * call.
 *
 * The request word and the audio type are the device's business, and reach it unchanged. */
#ifndef QUORVEX_AUDIO_TRANSFER_H
#define QUORVEX_AUDIO_TRANSFER_H

#include <quorvex/types.h>

typedef enum ZAFO_AUDIO_TRANSFER_STATE {
    ZAFO_AUDIO_TRANSFER_FINISHED = 1, /**< The device said so, however much was transferred. */
    ZAFO_AUDIO_TRANSFER_RUNNING = 2,
    ZAFO_AUDIO_TRANSFER_FAILED = 3
} ZAFO_AUDIO_TRANSFER_STATE;

/** Where an upload's bytes come from, or a download's go. */
typedef enum ZAFO_AUDIO_TRANSFER_KIND {
    ZAFO_AUDIO_TRANSFER_FILE = 1,
    ZAFO_AUDIO_TRANSFER_MEMORY = 2 /**< An upload's buffer, or a download's callback. */
} ZAFO_AUDIO_TRANSFER_KIND;

enum { ZAFO_AUDIO_TRANSFER_FILE_TYPE = 1 /**< The only type of file. */ };

/** Gets each block of a download, on the link's thread. dwReserved is 0. The data is valid until it returns.
 */
typedef void(ZAFO_CALL* ZAFO_AUDIO_FILE_CALLBACK)(int32_t lUserID, uint32_t dwReserved, const uint8_t* pData,
                                                  uint32_t dwLength, void* pUser);

typedef struct ZAFO_DVR_UPLOAD_FILE_PARAM {
    uint32_t dwReserved0;
    uint8_t bySourceKind; /**< A ZAFO_AUDIO_TRANSFER_KIND. */
    uint8_t byFileType;   /**< ZAFO_AUDIO_TRANSFER_FILE_TYPE. */
    uint8_t byRequestWord;
    uint8_t byAudioType;
    char sPath[260];     /**< Terminated. */
    const void* pBuffer; /**< Copied before the start returns. */
    uint32_t dwBufferLength;
} ZAFO_DVR_UPLOAD_FILE_PARAM;

typedef struct ZAFO_DVR_DOWNLOAD_FILE_PARAM {
    uint32_t dwReserved0;
    uint8_t byDestinationKind; /**< A ZAFO_AUDIO_TRANSFER_KIND. */
    uint8_t byFileType;        /**< ZAFO_AUDIO_TRANSFER_FILE_TYPE. */
    uint8_t byRequestWord;
    uint8_t byReserved7;
    char sPath[260]; /**< Terminated. */
    ZAFO_AUDIO_FILE_CALLBACK cbData;
    void* pUser;
} ZAFO_DVR_DOWNLOAD_FILE_PARAM;

/**
 * Uploads the WAV file at sPath, header and all. The device is told the low byte of dwAudioType and the
 * format that a plain 44-byte header states. dwRequestWord opens the request as it is; its meaning is the
 * device's.
 *
 * @return The handle, or ZAFO_INVALID_HANDLE: ZAFO_ERR_OPEN_FILE also for a file of 4 GiB or more.
 */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_StartUploadAudio(int32_t lUserID, uint32_t dwRequestWord,
                                                     uint32_t dwAudioType, const char* sPath);

/** As ZAFO_DVR_StartUploadAudio, from a file or from a buffer that is not empty. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_StartUploadFile(int32_t lUserID,
                                                    const ZAFO_DVR_UPLOAD_FILE_PARAM* pParam);

/**
 * Downloads the audio that dwRequestWord names, in the device's meaning, into the file at sPath. An existing
 * file is emptied only once the device has accepted the request.
 *
 * @return The handle, or ZAFO_INVALID_HANDLE: ZAFO_ERR_OPEN_FILE when the file can't be written.
 */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_StartDownloadAudio(int32_t lUserID, uint32_t dwRequestWord,
                                                       const char* sPath);

/** As ZAFO_DVR_StartDownloadAudio, into a file or to a callback. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_StartDownloadFile(int32_t lUserID,
                                                      const ZAFO_DVR_DOWNLOAD_FILE_PARAM* pParam);

/** Returns the percentage transferred, which is 0 for an empty file, or -1. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_GetAudioProgress(int32_t lHandle);

/** The same as ZAFO_DVR_GetAudioProgress. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_GetUploadFileProgress(int32_t lHandle);

/** The same as ZAFO_DVR_GetAudioProgress. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_GetDownloadFileProgress(int32_t lHandle);

/** Returns a ZAFO_AUDIO_TRANSFER_STATE, or -1. Finished and failed are final. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_GetUploadFileState(int32_t lHandle);

/** The same as ZAFO_DVR_GetUploadFileState. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_GetDownloadFileState(int32_t lHandle);

/** Ends the transfer, finished or not, and frees the handle. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopAudioOperate(int32_t lHandle);

/** The same as ZAFO_DVR_StopAudioOperate. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopDownloadFile(int32_t lHandle);

/** As ZAFO_DVR_StopAudioOperate, but returns 1, or -1 (not 0) on failure. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_StopUploadFile(int32_t lHandle);

/** Sends the device an audio control command of two words, dwFirstWord and dwSecondWord, whose meaning is the
 *  device's. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AudioCtrl(int32_t lUserID, uint32_t dwFirstWord, uint32_t dwSecondWord);

#endif
