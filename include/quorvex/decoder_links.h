/* The first decoders' commands: the streams they pull, their links and their transparent ports. */
#ifndef QUORVEX_DECODER_LINKS_H
#define QUORVEX_DECODER_LINKS_H

#include <quorvex/types.h>

typedef struct ZAFO_DVR_DECODER_CONN_PARAM {
    uint8_t byField0[50];
    uint16_t wField50;
    uint8_t byField52[4];
} ZAFO_DVR_DECODER_CONN_PARAM;

typedef struct ZAFO_DVR_DECODER_STATE {
    uint8_t byField0[50];
    uint16_t wField50;
    uint32_t dwField52;
    uint8_t byField56[4];
} ZAFO_DVR_DECODER_STATE;

typedef struct ZAFO_DVR_SOURCE_TEXTS {
    char sFirstText[32];
    char sSecondText[16];
} ZAFO_DVR_SOURCE_TEXTS;

/** One remote stream. */
typedef struct ZAFO_DVR_DECODER_SOURCE {
    char sIPv4[16];
    uint16_t wPort;
    ZAFO_DVR_SOURCE_TEXTS struTexts;
    uint8_t bySelectors[3];
    uint8_t byReserved69;
} ZAFO_DVR_DECODER_SOURCE;

typedef struct ZAFO_DVR_DECODER_GROUP {
    uint8_t byField0;
    uint8_t byReserved1;
    ZAFO_DVR_DECODER_SOURCE struSources[4];
    uint8_t byField282[2];
} ZAFO_DVR_DECODER_GROUP;

typedef struct ZAFO_DVR_DECODER_INFO {
    uint32_t dwSize;
    uint32_t dwField4;
    ZAFO_DVR_DECODER_GROUP struGroups[4];
} ZAFO_DVR_DECODER_INFO;

typedef struct ZAFO_DVR_DECODER_PORT {
    uint32_t dwField0;
    char sIPv4[16];
    uint16_t wFirstPort;
    uint16_t wSecondPort;
    uint8_t byReserved24[4];
} ZAFO_DVR_DECODER_PORT;

typedef struct ZAFO_DVR_DECODER_TRANS_PORT {
    uint32_t dwSize;
    ZAFO_DVR_DECODER_PORT struPorts[2];
} ZAFO_DVR_DECODER_TRANS_PORT;

typedef struct ZAFO_DVR_DECODER_BY_TIME {
    uint32_t dwField0;
    ZAFO_DVR_SOURCE_TEXTS struTexts;
    ZAFO_DVR_TIME_WORDS struStart;
    ZAFO_DVR_TIME_WORDS struStop;
} ZAFO_DVR_DECODER_BY_TIME;

typedef union ZAFO_DVR_DECODER_DETAILS {
    ZAFO_DVR_SOURCE_TEXTS struTexts;
    char sFile[100];
    ZAFO_DVR_DECODER_BY_TIME struByTime;
} ZAFO_DVR_DECODER_DETAILS;

typedef enum ZAFO_DECODER_PLAY_MODE {
    ZAFO_DECODER_PLAY_BY_FILE = 1,
    ZAFO_DECODER_PLAY_BY_TIME = 2
} ZAFO_DECODER_PLAY_MODE;

typedef struct ZAFO_DVR_DECODER_PLAYBACK_SOURCE {
    uint32_t dwSize;
    char sIPv4[16];
    uint16_t wPort;
    uint16_t wPlayMode; /**< ZAFO_DECODER_PLAY_MODE; chooses sFile or struByTime. */
    ZAFO_DVR_DECODER_DETAILS uDetails;
} ZAFO_DVR_DECODER_PLAYBACK_SOURCE;

typedef enum ZAFO_DECODER_LINK_TYPE {
    ZAFO_DECODER_LINK_1 = 1, /**< With struTexts, as is the next. */
    ZAFO_DECODER_LINK_2 = 2,
    ZAFO_DECODER_LINK_BY_FILE = 3,
    ZAFO_DECODER_LINK_BY_TIME = 4
} ZAFO_DECODER_LINK_TYPE;

typedef struct ZAFO_DVR_DECODER_LINK {
    uint32_t dwType; /**< ZAFO_DECODER_LINK_TYPE; chooses the member of uDetails. */
    char sIPv4[16];
    uint16_t wPort;
    uint8_t byField22[2];
    uint32_t dwField24;
    ZAFO_DVR_DECODER_DETAILS uDetails;
} ZAFO_DVR_DECODER_LINK;

typedef struct ZAFO_DVR_DECODER_LINK_STATUS {
    uint32_t dwSize;
    ZAFO_DVR_DECODER_LINK struLinks[4];
} ZAFO_DVR_DECODER_LINK_STATUS;

/** Makes a decoder channel decode a remote stream. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StartDecode(int32_t lUserID, int32_t lChannel,
                                                  const ZAFO_DVR_DECODER_CONN_PARAM* pParam);

/** Stops what ZAFO_DVR_StartDecode began. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopDecode(int32_t lUserID, int32_t lChannel);

/** Reads a decoder channel's state. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDecoderState(int32_t lUserID, int32_t lChannel,
                                                      ZAFO_DVR_DECODER_STATE* pState);

/** Reads the streams that a channel is set to decode. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDecInfo(int32_t lUserID, int32_t lChannel,
                                                 ZAFO_DVR_DECODER_INFO* pInfo);

/** Sets the streams that a channel decodes. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDecInfo(int32_t lUserID, int32_t lChannel,
                                                 const ZAFO_DVR_DECODER_INFO* pInfo);

/** Reads a channel's current links. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDecCurLinkStatus(int32_t lUserID, int32_t lChannel,
                                                          ZAFO_DVR_DECODER_LINK_STATUS* pStatus);

/** Opens a special connection to one stream. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StartDecSpecialCon(int32_t lUserID, int32_t lChannel,
                                                         const ZAFO_DVR_DECODER_SOURCE* pSource);

/** Closes the special connection to that stream. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_StopDecSpecialCon(int32_t lUserID, int32_t lChannel,
                                                        const ZAFO_DVR_DECODER_SOURCE* pSource);

/** Steers a channel's decoding with dwCode. The codes are the device's. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DecCtrlDec(int32_t lUserID, int32_t lChannel, uint32_t dwCode);

/** Reads the decoder's transparent ports. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDecTransPort(int32_t lUserID, ZAFO_DVR_DECODER_TRANS_PORT* pPorts);

/** Sets the decoder's transparent ports. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDecTransPort(int32_t lUserID,
                                                      const ZAFO_DVR_DECODER_TRANS_PORT* pPorts);

/** Steers a playback on a channel with dwCode and its dwValue, both the device's. pResult, if not NULL, gets
 * the device's four bytes as they came. Times that are invalid or out of order are ZAFO_ERR_PARAMETER. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DecPlayBackCtrl(int32_t lUserID, int32_t lChannel, uint32_t dwCode,
                                                      uint32_t dwValue, uint32_t* pResult,
                                                      const ZAFO_DVR_DECODER_PLAYBACK_SOURCE* pSource);

/** Steers a channel's screen with dwCode. The codes are the device's. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_DecCtrlScreen(int32_t lUserID, int32_t lChannel, uint32_t dwCode);

#endif
