/* Live view: a channel's stream, handed to callbacks, saved to a file or shown in a window.
 * docs/guides/live-view.md shows how the calls fit together.
 *
 * A call that takes a live view's handle fails with ZAFO_ERR_PARAMETER for one outside 0 to 511, and with
 * ZAFO_ERR_CALL_ORDER for one that names no live view. */
#ifndef QUORVEX_PREVIEW_H
#define QUORVEX_PREVIEW_H

#include <quorvex/player.h>
#include <quorvex/types.h>

/** How the stream travels. RTSP needs the transport library; see ZAFO_DVR_LoadAdditionalLib. */
typedef enum ZAFO_LINK_MODE {
    /* A device that offers only RTSP serves these three through it. */
    ZAFO_LINK_TCP = 0,
    ZAFO_LINK_UDP = 1,
    ZAFO_LINK_MULTICAST = 2,
    ZAFO_LINK_RTP = 3, /**< The same as ZAFO_LINK_UDP. */
    /* These need a device that offers RTSP. One that offers its own protocol too serves 4, 6 and 7 as
     * ZAFO_LINK_TCP, unless byProtocolType is set. */
    ZAFO_LINK_RTSP = 4, /**< The same as ZAFO_LINK_RTSP_TCP. */
    ZAFO_LINK_HTTP = 5, /**< The same as ZAFO_LINK_RTSP_HTTP. */
    ZAFO_LINK_RTSP_UDP = 6,
    ZAFO_LINK_RTSP_TCP = 7,
    ZAFO_LINK_RTSP_HTTP = 8
} ZAFO_LINK_MODE;

/** In a link word, asks for the sub stream: ZAFO_LINK_UDP | ZAFO_LINK_SUB_STREAM. */
#define ZAFO_LINK_SUB_STREAM 0x80000000u

/** What a block given to a ZAFO_REAL_DATA_CALLBACK holds. */
typedef enum ZAFO_STREAM_DATA_TYPE {
    ZAFO_STREAM_HEADER =
        1,                /**< The 40-byte stream header, which the decoder or player opens the stream with.
                           *   It comes before any data, again after a reconnection, and first in a saved file. */
    ZAFO_STREAM_DATA = 2, /**< For the standard callback: an RTP packet of another payload type. */
    ZAFO_STREAM_STANDARD_VIDEO = 4, /**< An RTP packet of payload type 96. */
    ZAFO_STREAM_STANDARD_AUDIO = 5  /**< An RTP packet of payload type 0 or 98. */
} ZAFO_STREAM_DATA_TYPE;

typedef enum ZAFO_CAPTURE_MODE { ZAFO_CAPTURE_BMP = 0, ZAFO_CAPTURE_JPEG = 1 } ZAFO_CAPTURE_MODE;
typedef enum ZAFO_SHOW_MODE { ZAFO_SHOW_NORMAL = 0, ZAFO_SHOW_OVERLAY = 1 } ZAFO_SHOW_MODE;
typedef enum ZAFO_AUDIO_MODE { ZAFO_AUDIO_EXCLUSIVE = 1, ZAFO_AUDIO_SHARED = 2 } ZAFO_AUDIO_MODE;

/** The request for a live view. */
typedef struct ZAFO_DVR_LIVEVIEW_INFO {
    int32_t lChannel;
    uint32_t dwStreamType;   /**< 0 the main stream, 1 the sub stream, 2 to 5 further ones. */
    uint32_t dwLinkMode;     /**< A ZAFO_LINK_MODE. */
    ZAFO_HWND pWindow;       /**< Where the player shows the stream; NULL for no player. */
    uint32_t dwBlocking;     /**< 0: the start returns at once, and links in the background. */
    uint32_t dwRecordStream; /**< 1 asks for the stream in the form in which the device records it. */
    uint8_t byRequestForm;   /**< 1: the longer form of the request, which newer devices know. */
    uint8_t byReserved[32];
    uint8_t byProtocolType; /**< Set: use RTSP even where the device offers its own protocol too. */
} ZAFO_DVR_LIVEVIEW_INFO;

/** The older request. */
typedef struct ZAFO_DVR_LIVEVIEW_INFO_V30 {
    int32_t lChannel;
    uint32_t dwLinkWord; /**< A ZAFO_LINK_MODE, perhaps with ZAFO_LINK_SUB_STREAM. */
    ZAFO_HWND pWindow;
} ZAFO_DVR_LIVEVIEW_INFO_V30;

/** The request for a live view that a decode card shows. */
typedef struct ZAFO_DVR_CARD_LIVEVIEW_INFO {
    int32_t lChannel;
    uint32_t dwLinkWord;           /**< A ZAFO_LINK_MODE, perhaps with ZAFO_LINK_SUB_STREAM. */
    const char* pMulticastAddress; /**< IPv4 or IPv6; NULL for the group that the device is set to. */
    /** The first six words of a ZAFO_DVR_CARD_DISPLAY. Nothing is shown when word 4 or 5 is 0. */
    uint32_t dwDisplayWords[6];
} ZAFO_DVR_CARD_LIVEVIEW_INFO;

/** Receives a block of the stream, which is valid until it returns. dwDataType is a ZAFO_STREAM_DATA_TYPE.
 *  It runs on a library thread that other live views may share, so it should return soon; a header may also
 *  come on the thread that starts the live view or sets the callback. It may call the library. */
typedef void(ZAFO_CALL* ZAFO_REAL_DATA_CALLBACK)(int32_t lHandle, uint32_t dwDataType, const uint8_t* pData,
                                                 uint32_t dwSize, void* pUser);

/** Draws over each picture, on the player's thread. */
typedef void(ZAFO_CALL* ZAFO_DRAW_CALLBACK)(int32_t lHandle, void* pDeviceContext, void* pUser);

/* Starting and stopping */

/** Starts a live view and returns its handle, or -1. cbData, which may be NULL, receives the stream in the
 *  device's own format; a standard stream is converted for it. A start that is not blocking reports its
 *  failure as ZAFO_EXCEPTION_LIVE_VIEW, and its handle must still be stopped.
 *  Errors: ZAFO_ERR_PARAMETER for a negative channel or a link mode that the device can't serve,
 *  ZAFO_ERR_TOO_MANY_SESSIONS beyond 512, ZAFO_ERR_LOAD_PLAYER, ZAFO_ERR_LOAD_TRANSFORM. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_RealPlay_V40(int32_t lUserID, const ZAFO_DVR_LIVEVIEW_INFO* pInfo,
                                                 ZAFO_REAL_DATA_CALLBACK cbData, void* pUser);

/** As ZAFO_DVR_RealPlay_V40, with the older request. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_RealPlay_V30(int32_t lUserID, const ZAFO_DVR_LIVEVIEW_INFO_V30* pInfo,
                                                 ZAFO_REAL_DATA_CALLBACK cbData, void* pUser,
                                                 ZAFO_BOOL bBlocking);

/** As ZAFO_DVR_RealPlay_V30, without a callback and not blocking. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_RealPlay(int32_t lUserID, const ZAFO_DVR_LIVEVIEW_INFO_V30* pInfo);

/** As ZAFO_DVR_RealPlay_V30, for a zero channel: the one that shows several others in one picture. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_ZeroStartPlay(int32_t lUserID, const ZAFO_DVR_LIVEVIEW_INFO_V30* pInfo,
                                                  ZAFO_REAL_DATA_CALLBACK cbData, void* pUser,
                                                  ZAFO_BOOL bBlocking);

/** Reserved: pInfo and the callback are not used. Returns -1 and leaves the last error as it is. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_StartRealStream(int32_t lUserID, const void* pInfo,
                                                    ZAFO_REAL_DATA_CALLBACK cbData, void* pUser);

/** Ends a live view, with its player and its save. It waits for a callback of the view that is running on
 *  another thread, and none starts afterwards; a second stop of a handle that is being stopped fails and
 *  leaves the last error as it was. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopRealPlay(int32_t lHandle);

/** The same as ZAFO_DVR_StopRealPlay. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ZeroStopPlay(int32_t lHandle);

/* The stream */

/** Sets a second receiver beside the start's callback; NULL removes it. It gets a header first: before this
 *  call returns if a stream in the device's own format is running.
 *  Errors: ZAFO_ERR_LOAD_TRANSFORM for a standard stream. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetRealDataCallBack(int32_t lHandle, ZAFO_REAL_DATA_CALLBACK cbData,
                                                          void* pUser);

/** Sets the receiver of a standard stream's RTP packets, unconverted; NULL removes it. It gets the header
 *  first. Errors: ZAFO_ERR_CALL_ORDER when the stream is not a standard one and can't be had by RTSP. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetStandardDataCallBack(int32_t lHandle, ZAFO_REAL_DATA_CALLBACK cbData,
                                                              void* pUser);

/** Saves the stream to the file named sFileName, from the next block on and in place of a running save. The
 * file is emptied. A standard stream is converted, and dwSaveType picks the transform library's format: 1 for
 * type 0, 5 for type 2, 8 for type 8, and otherwise 2, the device's own. Errors: ZAFO_ERR_PARAMETER for a
 * NULL name or one above 256 bytes, ZAFO_ERR_CREATE_FILE, ZAFO_ERR_LOAD_TRANSFORM, ZAFO_ERR_CALL_ORDER during
 * a reconnection. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SaveRealData_V30(int32_t lHandle, uint32_t dwSaveType,
                                                       const char* sFileName);

/** ZAFO_DVR_SaveRealData_V30 in the device's own format. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SaveRealData(int32_t lHandle, const char* sFileName);

/** Ends the save and closes its file. Errors: ZAFO_ERR_CALL_ORDER when there is none. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopSaveRealData(int32_t lHandle);

/** Has the device send a key frame in a channel's main stream. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MakeKeyFrame(int32_t lUserID, int32_t lChannel);

/** Has the device send a key frame in a channel's sub stream. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MakeKeyFrameSub(int32_t lUserID, int32_t lChannel);

/** Has the device send a key frame in the stream of zero channel lZeroChannel. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ZeroMakeKeyFrame(int32_t lUserID, int32_t lZeroChannel);

/** Turns a zero channel to another page of channels. The device gives dwDirection its meaning. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ZeroTurnOver(int32_t lUserID, int32_t lChannel, uint32_t dwDirection);

/* The picture's levels, each from 1 to 10 */

/** Reads a channel's levels, each 1 to 10, into *pBrightness, *pContrast, *pSaturation and *pHue; a NULL
 *  pointer skips that level.
 *  Errors: ZAFO_ERR_VERSION_MISMATCH for a reply that is too short. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetVideoEffect(int32_t lUserID, int32_t lChannel, uint32_t* pBrightness,
                                                     uint32_t* pContrast, uint32_t* pSaturation,
                                                     uint32_t* pHue);

/** Sets a channel's dwBrightness, dwContrast, dwSaturation and dwHue, each 1 to 10. One outside the range
 *  counts as the nearest. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetVideoEffect(int32_t lUserID, int32_t lChannel, uint32_t dwBrightness,
                                                     uint32_t dwContrast, uint32_t dwSaturation,
                                                     uint32_t dwHue);

/** ZAFO_DVR_GetVideoEffect for a live view's channel. All four pointers are required. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClientGetVideoEffect(int32_t lHandle, uint32_t* pBrightness,
                                                           uint32_t* pContrast, uint32_t* pSaturation,
                                                           uint32_t* pHue);

/** ZAFO_DVR_SetVideoEffect for a live view's channel. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClientSetVideoEffect(int32_t lHandle, uint32_t dwBrightness,
                                                           uint32_t dwContrast, uint32_t dwSaturation,
                                                           uint32_t dwHue);

/* The player. Unless a call says otherwise, it fails with ZAFO_ERR_CALL_ORDER on a live view that has none,
 * and with ZAFO_ERR_PLAYER_CALL or ZAFO_ERR_CARD_CALL when the player's library refuses. */

/** Closes the player. The stream, the callbacks and the save go on. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_RealPlayPause(int32_t lHandle);

/** Opens a player on a window. Errors: ZAFO_ERR_CALL_ORDER when there is one, ZAFO_ERR_LOAD_PLAYER. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_RealPlayRestart(int32_t lHandle, ZAFO_HWND pWindow);

/** Sets dwCount, how many pictures the player buffers. Without a player it is kept for the next. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetPlayerBufNumber(int32_t lHandle, uint32_t dwCount);

/** Sets dwCount, how many B frames the player skips, 0 to 2 (more is ZAFO_ERR_PARAMETER). Without a player
 *  it is kept for the next. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ThrowBFrame(int32_t lHandle, uint32_t dwCount);

/** Returns the player library's port, or -1. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_GetRealPlayerIndex(int32_t lHandle);

/** Reads the time of the picture on the screen. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetRealPlayOsdTime(int32_t lHandle, ZAFO_DVR_TIME_WORDS* pTime);

/** Sets who draws over the pictures of the present software player; NULL removes it. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_RigisterDrawFun(int32_t lHandle, ZAFO_DRAW_CALLBACK cbDraw,
                                                      void* pUser);

/** Has the next picture that is shown written to the file named sFileName, and does not wait for that.
 *  Errors: ZAFO_ERR_PARAMETER for a NULL name or one above 256 bytes, ZAFO_ERR_CALL_ORDER during a
 * reconnection. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CapturePicture(int32_t lHandle, const char* sFileName);

/** Writes the picture on the screen to the file named sFileName before it returns; dwReserved is not used.
 *  Errors: ZAFO_ERR_PARAMETER for a NULL sFileName, ZAFO_ERR_CREATE_FILE, ZAFO_ERR_WRITE_FILE. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CapturePictureBlock(int32_t lHandle, const char* sFileName,
                                                          uint32_t dwReserved);

/** Sets dwMode, the ZAFO_CAPTURE_MODE of all captures. The default is BMP; another value is
 *  ZAFO_ERR_PARAMETER. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetCapturePictureMode(uint32_t dwMode);

/** Sets dwMode, the ZAFO_SHOW_MODE of the players opened from now on, and dwColourKey, the overlay's 24-bit
 *  colour key. Errors: ZAFO_ERR_PARAMETER for another mode or a key above 0xFFFFFF. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetShowMode(uint32_t dwMode, uint32_t dwColourKey);

/** Sets dwMode, the ZAFO_AUDIO_MODE (another value is ZAFO_ERR_PARAMETER): whether one player is heard, the
 * default, or several at once. The calls for the other mode then fail with ZAFO_ERR_SOUND_MODE. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetAudioMode(uint32_t dwMode);

/** Makes this live view the one that is heard. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_OpenSound(int32_t lHandle);

/** Silences the one that is heard. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CloseSound(void);

/** Adds this live view to those that are heard. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_OpenSoundShare(int32_t lHandle);

/** Takes this live view out of those that are heard. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CloseSoundShare(int32_t lHandle);

/** Sets the player's volume to wVolume, 0 to 0xFFFF. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_Volume(int32_t lHandle, uint16_t wVolume);

/* Live views on a decode card. The calls above take their handles too. */

/** Starts a live view on a card's channel, or on any free one for a negative lCardChannel. Otherwise as
 *  ZAFO_DVR_RealPlay_V30.
 *  Errors: ZAFO_ERR_PARAMETER when there is no such channel, ZAFO_ERR_LOAD_PLAYER when none is free. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_RealPlay_Card_V30(int32_t lUserID,
                                                      const ZAFO_DVR_CARD_LIVEVIEW_INFO* pInfo,
                                                      int32_t lCardChannel, uint32_t dwReserved,
                                                      ZAFO_BOOL bBlocking, ZAFO_REAL_DATA_CALLBACK cbData,
                                                      void* pUser);

/** As ZAFO_DVR_RealPlay_Card_V30, without a callback and not blocking. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_RealPlay_Card(int32_t lUserID, const ZAFO_DVR_CARD_LIVEVIEW_INFO* pInfo,
                                                  int32_t lCardChannel);

/** Changes where and how the card shows the live view. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ResetPara_Card(int32_t lHandle, const ZAFO_DVR_CARD_DISPLAY* pDisplay);

/** The same as ZAFO_DVR_OpenSound. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_OpenSound_Card(int32_t lHandle);

/** Silences the live view. Errors: ZAFO_ERR_SOUND_MODE when sound is shared. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CloseSound_Card(int32_t lHandle);

/** The same as ZAFO_DVR_Volume. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetVolume_Card(int32_t lHandle, uint16_t wVolume);

/** Switches the card's own sound output for the live view on or off. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AudioPreview_Card(int32_t lHandle, ZAFO_BOOL bOn);

/** Returns the card library's handle of the live view's channel, or 0. */
ZAFO_API uint32_t ZAFO_CALL ZAFO_DVR_GetChanHandle_Card(int32_t lHandle);

/** Writes the picture that the card shows to the BMP file named sFileName. Errors: ZAFO_ERR_PARAMETER for a
 *  NULL sFileName, ZAFO_ERR_CARD_CALL when the card gives no picture size. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CapturePicture_Card(int32_t lHandle, const char* sFileName);

#endif
