/* Playing recordings back and downloading them. docs/guides/playback.md shows the order of the calls. */
#ifndef QUORVEX_PLAYBACK_H
#define QUORVEX_PLAYBACK_H

#include <quorvex/callbacks.h>
#include <quorvex/preview.h>
#include <quorvex/recordings.h>

/** The codes of ZAFO_DVR_PlayBackControl. Values are uint32_t unless said otherwise. Speed, step and sound
 *  controls that come before the player has opened are applied when it does. */
typedef enum ZAFO_PLAY_CONTROL {
    ZAFO_PLAY_START =
        1, /**< Nothing is sent before it. Optional in: a byte offset; optional out: the size. */
    ZAFO_PLAY_STOP = 2,
    ZAFO_PLAY_PAUSE = 3,
    ZAFO_PLAY_RESUME = 4,
    ZAFO_PLAY_FAST = 5,
    ZAFO_PLAY_SLOW = 6,
    ZAFO_PLAY_NORMAL = 7,
    ZAFO_PLAY_FRAME = 8, /**< One picture on. */
    ZAFO_PLAY_SOUND_ON = 9,
    ZAFO_PLAY_SOUND_OFF = 10,
    ZAFO_PLAY_SET_VOLUME = 11,        /**< In: a uint16_t. */
    ZAFO_PLAY_SET_POSITION = 12,      /**< In: 0 to 100 percent. The seek follows in the background. */
    ZAFO_PLAY_GET_POSITION = 13,      /**< Out: as ZAFO_DVR_GetPlayBackPos. */
    ZAFO_PLAY_GET_PLAYED_TIME = 14,   /**< Out, from the player. */
    ZAFO_PLAY_GET_PLAYED_FRAMES = 15, /**< Out, from the player. */
    ZAFO_PLAY_GET_TOTAL_FRAMES = 16,
    ZAFO_PLAY_GET_TOTAL_TIME = 17,
    ZAFO_PLAY_RESET_BUFFERS = 18,
    ZAFO_PLAY_SKIP_B_FRAMES = 20,  /**< In: 0 to 2. */
    ZAFO_PLAY_GET_TOTAL_SIZE = 23, /**< Out: the low 32 bits of the size in bytes. */
    ZAFO_PLAY_SEND_VALUE = 24,     /**< In: a value for the device. */
    ZAFO_PLAY_NO_OPERATION = 25,   /**< Succeeds for any handle. */
    ZAFO_PLAY_SET_TIME = 26,       /**< In: a ZAFO_DVR_TIME_WORDS. */
    ZAFO_PLAY_GET_SPAN_SIZE = 27,  /**< Out: a uint64_t, the bytes of a time span. */
    ZAFO_PLAY_TURN_FORWARD = 29, /**< From the shown picture; without a player, in: a ZAFO_DVR_TIME_WORDS. */
    ZAFO_PLAY_TURN_REVERSE = 30, /**< Likewise. */
    ZAFO_PLAY_SET_DECODED_FRAMES = 31 /**< In: the player's code for the frame types to decode. */
} ZAFO_PLAY_CONTROL;

enum {
    /* Data types beside ZAFO_STREAM_HEADER and ZAFO_STREAM_DATA. They carry no data. */
    ZAFO_STREAM_NOW_FORWARD = 10,
    ZAFO_STREAM_NOW_REVERSE = 11,
    /** The position of a playback or download that broke off. */
    ZAFO_PLAY_POSITION_FAILED = 200
};

/* Options are passed to the device as they stand. */

typedef struct ZAFO_DVR_TIME_SPAN_COND {
    uint32_t dwChannel;
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
    uint8_t byOption1;
    uint8_t byReserved53[3];
} ZAFO_DVR_TIME_SPAN_COND;

typedef struct ZAFO_DVR_STREAM_PLAY_COND {
    uint32_t dwReserved0;
    ZAFO_DVR_STREAM_INFO struStream; /**< Its channel counts when its ID is empty. */
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
    ZAFO_HWND hWindow;
    uint8_t byOption1;
    uint8_t byOption2;
    uint8_t byOption3;
    uint8_t byReserved;
    uint32_t dwOption;
} ZAFO_DVR_STREAM_PLAY_COND;

/** A recording of a device that is reached through a PC-based recorder. */
typedef struct ZAFO_DVR_PCNVR_PLAY_COND {
    uint32_t dwSize; /**< sizeof this record. */
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wPort;
    uint8_t byReserved150[2];
    char sTextA[64];
    char sTextB[48];
    uint32_t dwChannel;
    ZAFO_DVR_TIME_WORDS struStartTime;
    ZAFO_DVR_TIME_WORDS struStopTime;
    ZAFO_HWND hWindow;
} ZAFO_DVR_PCNVR_PLAY_COND;

typedef struct ZAFO_DVR_LABEL_RECORD {
    uint32_t dwSize; /**< Not checked. */
    ZAFO_DVR_TIME_WORDS struTime;
    uint8_t byField28;
    uint8_t byReserved29[3];
    char sName[40];
    uint8_t byReserved72[40];
} ZAFO_DVR_LABEL_RECORD;

/** Receives the stream on the playback's own thread; a header that is known already, and a change of
 * direction, come on the thread that caused them. The data are valid until it returns. */
typedef void(ZAFO_CALL* ZAFO_PLAY_DATA_CALLBACK)(int32_t lHandle, uint32_t dwDataType, const uint8_t* pData,
                                                 uint32_t dwSize, void* pUser);

/* Starting. Each returns a handle, or -1; the stream begins with ZAFO_PLAY_START. Without a window there is
 * no player, and the stream only reaches the callbacks and the save file. One that breaks off posts
 * ZAFO_EXCEPTION_PLAYBACK, and its handle must still be stopped.
 * Errors: ZAFO_ERR_PARAMETER for a recording's name of 100 characters or more and for times that are invalid
 * or out of order, ZAFO_ERR_TOO_MANY_SESSIONS beyond 512, ZAFO_ERR_LOAD_PLAYER. */

/** Plays the recording named sName, as a search gives it. Errors: ZAFO_ERR_PARAMETER for a NULL sName or
 *  one above 99 bytes. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_PlayBackByName(int32_t lUserID, const char* sName, ZAFO_HWND hWindow);

/** Plays the recording named sName from its end, with the errors of ZAFO_DVR_PlayBackByName. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_PlayBackReverseByName(int32_t lUserID, const char* sName,
                                                          ZAFO_HWND hWindow);

/** Plays what a channel recorded in a time span. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_PlayBackByTime(int32_t lUserID, int32_t lChannel,
                                                   const ZAFO_DVR_TIME_WORDS* pStart,
                                                   const ZAFO_DVR_TIME_WORDS* pStop, ZAFO_HWND hWindow);

/** Plays a time span from its end. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_PlayBackReverseByTime_V40(int32_t lUserID, ZAFO_HWND hWindow,
                                                              const ZAFO_DVR_TIME_SPAN_COND* pCond);

/** Plays a time span of a named stream, which reports no position before its end, or of a channel. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_PlayBackByTime_V40(int32_t lUserID,
                                                       const ZAFO_DVR_STREAM_PLAY_COND* pCond);

/** Plays a time span through a PC-based recorder. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_PlayBackByTime_PCNVR(int32_t lUserID,
                                                         const ZAFO_DVR_PCNVR_PLAY_COND* pCond);

/** Plays a time span, with two more words for the device to interpret, dwExtra1 and dwExtra2. It bears five
 * times the usual silence, and reports no position before its end. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_PlayBackByTime_NEW(int32_t lUserID, int32_t lChannel,
                                                       const ZAFO_DVR_TIME_WORDS* pStart,
                                                       const ZAFO_DVR_TIME_WORDS* pStop, uint32_t dwExtra1,
                                                       uint32_t dwExtra2, ZAFO_HWND hWindow);

/** Downloads the recording named sName into the local file sLocalFile, which it replaces. ZAFO_ERR_PARAMETER
 * for a NULL name, an sName above 99 bytes or an sLocalFile above 256; ZAFO_ERR_CREATE_FILE when it can't;
 * a failed write later breaks the download off. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_GetFileByName(int32_t lUserID, const char* sName, const char* sLocalFile);

/** As ZAFO_DVR_GetFileByName, for what a channel recorded in a time span. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_GetFileByTime(int32_t lUserID, int32_t lChannel,
                                                  const ZAFO_DVR_TIME_WORDS* pStart,
                                                  const ZAFO_DVR_TIME_WORDS* pStop, const char* sLocalFile);

/** As ZAFO_DVR_GetFileByTime, with an option. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_GetFileByTime_V40(int32_t lUserID, const char* sLocalFile,
                                                      const ZAFO_DVR_TIME_SPAN_COND* pCond);

/* Stopping */

/** Ends a playback or a download and frees its handle. It waits for a callback of the handle that is running
 *  on another thread, and none starts afterwards. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopPlayBack(int32_t lHandle);

/** Closes a download's file and frees its handle. It fails, and the handle stays, once the file is closed. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopGetFile(int32_t lHandle);

/* Controls. A call that needs a player fails with ZAFO_ERR_CALL_ORDER while there is none. */

/** Carries out the ZAFO_PLAY_CONTROL dwCode, with its input at pIn and its output to the caller's pOut;
 *  ZAFO_ERR_UNSUPPORTED for any other code, or a device that is too old. dwInSize and pOutSize are not used:
 *  each buffer must hold what the code names. A NULL pIn or pOut where the code takes one is
 *  ZAFO_ERR_PARAMETER. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PlayBackControl_V40(int32_t lHandle, uint32_t dwCode, const void* pIn,
                                                          uint32_t dwInSize, void* pOut, uint32_t* pOutSize);

/** The same with the input as a value. The codes that take a time get no input. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PlayBackControl(int32_t lHandle, uint32_t dwCode, uint32_t dwIn,
                                                      void* pOut);

/** 0 to 99 percent on the way, 100 at the end, ZAFO_PLAY_POSITION_FAILED, or -1. In reverse it counts down.
 */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_GetPlayBackPos(int32_t lHandle);

/** The same as ZAFO_DVR_GetPlayBackPos. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_GetDownloadPos(int32_t lHandle);

/** Puts a label into the recording that is playing, and gives its ID. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_InsertRecordLabel(int32_t lHandle, const ZAFO_DVR_LABEL_RECORD* pLabel,
                                                        ZAFO_DVR_LABEL_ID* pID);

/* The stream */

/** Sets the data callback, or removes it with NULL. A header that is known is delivered before it returns. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPlayDataCallBack(int32_t lHandle, ZAFO_PLAY_DATA_CALLBACK cbData,
                                                          void* pUser);

/** Likewise for a second callback, which is called after the first. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPlayDataCallBack_V40(int32_t lHandle, ZAFO_PLAY_DATA_CALLBACK cbData,
                                                              void* pUser);

/** Saves the header and the stream from now on to the file sLocalFile, in place of a running save.
 *  ZAFO_ERR_PARAMETER for a NULL sLocalFile, ZAFO_ERR_CREATE_FILE. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PlayBackSaveData(int32_t lHandle, const char* sLocalFile);

/** Closes the save file; it fails when none is open. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopPlayBackSave(int32_t lHandle);

/* The picture */

/** Sets the callback that draws over each picture, or removes it with NULL. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_RigisterPlayBackDrawFun(int32_t lHandle, ZAFO_DRAW_CALLBACK cbDraw,
                                                              void* pUser);

/** Has the next picture written to the file sLocalFile, in the library's capture mode. ZAFO_ERR_PARAMETER for
 *  a NULL name or one above 256 bytes, ZAFO_ERR_CALL_ORDER while paused or
 *  stepping, ZAFO_ERR_OUT_OF_RESOURCES before a window's player has opened. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_PlayBackCaptureFile(int32_t lHandle, const char* sLocalFile);

/** Writes the picture that is shown now to the file sLocalFile; ZAFO_ERR_PARAMETER for a NULL one. dwUnused
 *  is not used. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CapturePlaybackPictureBlock(int32_t lHandle, const char* sLocalFile,
                                                                  uint32_t dwUnused);

/** The time of the picture that is shown. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetPlayBackOsdTime(int32_t lHandle, ZAFO_DVR_TIME_WORDS* pTime);

/** Draws the shown picture again. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_RefreshPlay(int32_t lHandle);

/** The player library's port, or -1. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_GetPlayBackPlayerIndex(int32_t lHandle);

#endif
