/* The audio codecs that devices use, for applications that supply or play a talk's audio themselves.
 *
 * PCM is mono, in signed 16-bit samples with the low byte first; no buffer needs any alignment. Each call
 * codes one frame, in buffers of the sizes below. A call that is given a NULL buffer, or NULL or
 * ZAFO_INVALID_CODEC for a codec, fails with ZAFO_ERR_PARAMETER.
 *
 * A codec serves one stream, in order, on one thread at a time; different codecs are independent. Release
 * each one once, and before ZAFO_DVR_Cleanup: after it the release calls free nothing. */
#ifndef QUORVEX_CODEC_H
#define QUORVEX_CODEC_H

#include <quorvex/types.h>

/** The bytes of a coded frame, and of the PCM that it holds. */
#define ZAFO_G711_FRAME_SIZE 160
#define ZAFO_G711_PCM_SIZE 320 /**< 20 ms at 8 kHz. */
#define ZAFO_G722_FRAME_SIZE 80
#define ZAFO_G722_PCM_SIZE 1280 /**< 40 ms at 16 kHz. */
#define ZAFO_G726_FRAME_SIZE 80
#define ZAFO_G726_PCM_SIZE 640 /**< 40 ms at 8 kHz. */

/** An encoder or a decoder. */
typedef void* ZAFO_CODEC;

/** What the calls that create a codec return when they fail. It is not NULL. */
#define ZAFO_INVALID_CODEC ((ZAFO_CODEC)(intptr_t)ZAFO_INVALID_HANDLE)

typedef enum ZAFO_G711_LAW {
    ZAFO_G711_MU_LAW = 0,
    ZAFO_G711_A_LAW = 1 /**< As is every other value. */
} ZAFO_G711_LAW;

/** Encodes ZAFO_G711_PCM_SIZE bytes of pPcm into pFrame. dwLaw is a ZAFO_G711_LAW. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_EncodeG711Frame(uint32_t dwLaw, const void* pPcm, void* pFrame);

/** Decodes ZAFO_G711_FRAME_SIZE bytes of pFrame into pPcm. dwLaw is a ZAFO_G711_LAW. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DecodeG711Frame(uint32_t dwLaw, const void* pFrame, void* pPcm);

/** Creates a G.722.1 encoder for 16 kbit/s. Fails with ZAFO_INVALID_CODEC and ZAFO_ERR_OUT_OF_RESOURCES. */
ZAFO_API ZAFO_CODEC ZAFO_CALL ZAFO_DVR_InitG722Encoder(void);

/** Encodes ZAFO_G722_PCM_SIZE bytes of pPcm into pFrame. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_EncodeG722Frame(ZAFO_CODEC pEncoder, const void* pPcm, void* pFrame);

/** Frees a G.722.1 encoder. NULL and ZAFO_INVALID_CODEC are ignored. */
ZAFO_API void ZAFO_CALL ZAFO_DVR_ReleaseG722Encoder(ZAFO_CODEC pEncoder);

/** Creates a G.722.1 decoder for an lBitRate of 16000 (which devices use), 24000 or 32000. Fails with
 * ZAFO_INVALID_CODEC and ZAFO_ERR_OUT_OF_RESOURCES, also for another rate, of which it complains on standard
 * output. */
ZAFO_API ZAFO_CODEC ZAFO_CALL ZAFO_DVR_InitG722Decoder(int32_t lBitRate);

/** Decodes ZAFO_G722_FRAME_SIZE bytes of pFrame into pPcm, 20 ms behind the encoder's input. At 24 and
 * 32 kbit/s only half of ZAFO_G722_PCM_SIZE is written, and at 24 kbit/s the last 20 bytes of pFrame are
 * ignored. Damaged audio is concealed and is no failure. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DecodeG722Frame(ZAFO_CODEC pDecoder, const void* pFrame, void* pPcm);

/** Frees a G.722.1 decoder. NULL and ZAFO_INVALID_CODEC are ignored. */
ZAFO_API void ZAFO_CALL ZAFO_DVR_ReleaseG722Decoder(ZAFO_CODEC pDecoder);

/** Creates a G.726 encoder for 16 kbit/s, and both returns it and stores it in *ppEncoder. Fails with
 * ZAFO_INVALID_CODEC, and ZAFO_ERR_PARAMETER for a NULL ppEncoder or else ZAFO_ERR_OUT_OF_RESOURCES. */
ZAFO_API ZAFO_CODEC ZAFO_CALL ZAFO_DVR_InitG726Encoder(ZAFO_CODEC* ppEncoder);

/** Encodes ZAFO_G726_PCM_SIZE bytes of pPcm into pFrame. byReset must be 1 for the first frame of a stream,
 * even with a new encoder, and 0 after it; only its lowest bit counts. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_EncodeG726Frame(ZAFO_CODEC pEncoder, const void* pPcm, void* pFrame,
                                                      uint8_t byReset);

/** Frees a G.726 encoder. NULL and ZAFO_INVALID_CODEC are ignored. */
ZAFO_API void ZAFO_CALL ZAFO_DVR_ReleaseG726Encoder(ZAFO_CODEC pEncoder);

/** Creates a G.726 decoder for 16 kbit/s, in the manner of ZAFO_DVR_InitG726Encoder. */
ZAFO_API ZAFO_CODEC ZAFO_CALL ZAFO_DVR_InitG726Decoder(ZAFO_CODEC* ppDecoder);

/** Decodes ZAFO_G726_FRAME_SIZE bytes of pFrame into pPcm, at half the level of the encoder's input.
 * byReset is as for ZAFO_DVR_EncodeG726Frame. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DecodeG726Frame(ZAFO_CODEC pDecoder, const void* pFrame, void* pPcm,
                                                      uint8_t byReset);

/** Frees a G.726 decoder. NULL and ZAFO_INVALID_CODEC are ignored. */
ZAFO_API void ZAFO_CALL ZAFO_DVR_ReleaseG726Decoder(ZAFO_CODEC pDecoder);

#endif
