/* Two-way talk with one device, and broadcast of the microphone to many.
 *
 * Local audio goes through the system's sound devices if ZAFO_DVR_LOCAL_SETTINGS.byWaveAudio is set when it
 * starts, and else through the intercom library. A link that breaks or stays silent is not opened again:
 * ZAFO_EXCEPTION_VOICE is posted once, and the handle stays in use until it is stopped. */
#ifndef QUORVEX_VOICE_H
#define QUORVEX_VOICE_H

#include <quorvex/types.h>

/** How a device codes its audio. quorvex/codec.h has the codecs and their frame sizes. */
typedef enum ZAFO_AUDIO_TYPE {
    ZAFO_AUDIO_G722 = 0,
    ZAFO_AUDIO_G711_MU = 1,
    ZAFO_AUDIO_G711_A = 2,
    ZAFO_AUDIO_MPEG = 5, /**< Frames of 576 bytes. Only the intercom library codes it. */
    ZAFO_AUDIO_G726 = 6
} ZAFO_AUDIO_TYPE;

typedef enum ZAFO_VOICE_SOURCE {
    ZAFO_VOICE_FROM_MICROPHONE = 0,
    ZAFO_VOICE_FROM_DEVICE = 1
} ZAFO_VOICE_SOURCE;

enum { ZAFO_VOICE_MAX_FRAME_SIZE = 1020 };

/**
 * Gets coded frames, or mono 16-bit PCM where that was asked for. dwSource is a ZAFO_VOICE_SOURCE. The two
 * sources call on different threads, possibly at once and before the start has returned. The data is valid
 * until it returns.
 */
typedef void(ZAFO_CALL* ZAFO_VOICE_DATA_CALLBACK)(int32_t lVoiceHandle, const char* pData, uint32_t dwLength,
                                                  uint32_t dwSource, void* pUser);

/**
 * Gets each block of 16 kHz PCM from the system's microphone, or each frame of each of the intercom library's
 * six codings. It runs on the capturing threads, and the data is valid until it returns.
 */
typedef void(ZAFO_CALL* ZAFO_BROADCAST_CALLBACK)(const char* pData, uint32_t dwLength, void* pUser);

/**
 * Starts a talk in which the library captures and plays.
 *
 * @param dwVoiceChannel From 1; at most 65535.
 * @param bWantPcm       Whether the optional callback sees PCM rather than coded frames.
 * @return The handle, or ZAFO_INVALID_HANDLE: ZAFO_ERR_PARAMETER also for a user who is not logged in;
 *         ZAFO_ERR_SOUND_CARD_TAKEN while another talk or the broadcast has the system's microphone;
 *         ZAFO_ERR_AUDIO_DEVICE without a sound device, or without a codec for the device's audio;
 *         ZAFO_ERR_LOAD_INTERCOM or an error of the intercom library.
 */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_StartVoiceCom_V30(int32_t lUserID, uint32_t dwVoiceChannel,
                                                      ZAFO_BOOL bWantPcm, ZAFO_VOICE_DATA_CALLBACK cbData,
                                                      void* pUser);

/** The older form of ZAFO_DVR_StartVoiceCom_V30: the first channel, the older command and coded frames. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_StartVoiceCom(int32_t lUserID, ZAFO_VOICE_DATA_CALLBACK cbData,
                                                  void* pUser);

/**
 * Starts a talk that uses no sound device: the callback gets the device's audio still coded, and
 * ZAFO_DVR_VoiceComSendData sends. G.711 comes in whole frames only, the other types as the device sent them.
 *
 * @param dwVoiceChannel From 1.
 * @return The handle, or ZAFO_INVALID_HANDLE.
 */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_StartVoiceCom_MR_V30(int32_t lUserID, uint32_t dwVoiceChannel,
                                                         ZAFO_VOICE_DATA_CALLBACK cbData, void* pUser);

/** The older form of ZAFO_DVR_StartVoiceCom_MR_V30: the first channel and the older command. */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_StartVoiceCom_MR(int32_t lUserID, ZAFO_VOICE_DATA_CALLBACK cbData,
                                                     void* pUser);

/** Ends a talk and frees the handle. Frames that are still queued are not sent. It waits for a callback of
 *  the talk that is running on another thread, and none starts afterwards. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopVoiceCom(int32_t lVoiceHandle);

/** Sets the playback level to wVolume, from 0 to 0xFFFF. Fails for a talk that plays nothing. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetVoiceComClientVolume(int32_t lVoiceHandle, uint16_t wVolume);

/**
 * Queues one coded frame, the dwLength bytes at pData, and does not wait. Send at the audio's own pace: the
 * queue holds 3200 bytes, and when it is full the frame replaces the newest one. It also succeeds once the
 * link is lost.
 *
 * @return ZAFO_FALSE with ZAFO_ERR_PARAMETER for a NULL pData or more than ZAFO_VOICE_MAX_FRAME_SIZE bytes.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_VoiceComSendData(int32_t lVoiceHandle, const char* pData,
                                                       uint32_t dwLength);

/**
 * Replaces the callback of a _V30 start, or gives one to a talk that a device started. The callback of an
 * older start stays: it keeps the microphone's coded frames, and the new one takes the device's audio.
 * bWantPcm has no effect on a talk that uses no sound device.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetVoiceDataCallBack(int32_t lVoiceHandle, ZAFO_BOOL bWantPcm,
                                                           ZAFO_VOICE_DATA_CALLBACK cbData, void* pUser);

/** Asks for the device's ZAFO_AUDIO_TYPE, into *pAudioType (NULL is ZAFO_ERR_PARAMETER). A device that does
 * not say counts as ZAFO_AUDIO_G722. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetCurrentAudioCompress(int32_t lUserID, uint8_t* pAudioType);

/**
 * Starts the broadcast's capture. Devices may be added before or after. The callback is optional.
 *
 * @return ZAFO_FALSE with ZAFO_ERR_SOUND_CARD_TAKEN when it runs already or a talk has the system's
 *         microphone, or with the audio errors of ZAFO_DVR_StartVoiceCom_V30.
 */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClientAudioStart_V30(ZAFO_BROADCAST_CALLBACK cbData, void* pUser);

/** ZAFO_DVR_ClientAudioStart_V30 without a callback. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClientAudioStart(void);

/** Stops the capture and removes every device. ZAFO_ERR_CALL_ORDER when the broadcast is not in use. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClientAudioStop(void);

/**
 * Adds a device's voice channel dwVoiceChannel, counted from 1, to the broadcast. Even a failed addition,
 * an unknown user's too, puts the broadcast in use for ZAFO_DVR_ClientAudioStop.
 *
 * @return The handle, or ZAFO_INVALID_HANDLE: ZAFO_ERR_TOO_MANY_SESSIONS beyond 100.
 */
ZAFO_API int32_t ZAFO_CALL ZAFO_DVR_AddDVR_V30(int32_t lUserID, uint32_t dwVoiceChannel);

/** The older form of ZAFO_DVR_AddDVR_V30: the first channel, the older command and no handle. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_AddDVR(int32_t lUserID);

/** Removes one channel from the broadcast and frees the handle. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DelDVR_V30(int32_t lBroadcastHandle);

/** Removes all of a user's channels from the broadcast. ZAFO_ERR_CALL_ORDER when that is not in use. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DelDVR(int32_t lUserID);

#endif
