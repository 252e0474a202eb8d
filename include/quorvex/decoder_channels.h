/* What a decoder channel decodes: one stream, a cycle of streams, or another device's recording.
 * A newer call serves an older device with the members that the older record has. */
#ifndef QUORVEX_DECODER_CHANNELS_H
#define QUORVEX_DECODER_CHANNELS_H

#include <quorvex/decoder_sources.h>

#define ZAFO_REMOTE_PLAY_BY_TIME 1

typedef struct ZAFO_DVR_DEC_PLAYBACK {
    uint32_t dwMode; /**< Of a remote play, its mode; in a channel's information, the channel's state. */
    ZAFO_DVR_TIME_WORDS struStart;
    ZAFO_DVR_TIME_WORDS struStop;
    char sFileName[128];
} ZAFO_DVR_DEC_PLAYBACK;

typedef struct ZAFO_DVR_DEC_CHAN_STATUS {
    uint32_t dwSize;
    uint32_t dwIndex; /**< The device's, less 1. */
    uint32_t dwField8;
    uint8_t byField12[64];
} ZAFO_DVR_DEC_CHAN_STATUS;

typedef struct ZAFO_DVR_DEC_CHAN_INFO {
    uint32_t dwSize;
    ZAFO_DVR_STREAM_SOURCE struSource;
    ZAFO_DVR_DEC_PLAYBACK struPlayback;
} ZAFO_DVR_DEC_CHAN_INFO;

typedef struct ZAFO_DVR_DEC_CHAN_DETAILS {
    uint32_t dwField0;
    uint16_t wThirdPort;
    uint16_t wFourthPort;
    ZAFO_DVR_IPADDR struThirdAddress; /**< IPv4 only. */
    uint8_t byField152;
    uint8_t byField153[5];
    uint8_t byReserved158[2];
    char sText160[32];
} ZAFO_DVR_DEC_CHAN_DETAILS;

typedef struct ZAFO_DVR_DEC_CHAN_INFO_V30 {
    uint32_t dwSize;
    ZAFO_DVR_STREAM_SOURCE_V30 struSource;
    ZAFO_DVR_DEC_PLAYBACK struPlayback;
    ZAFO_DVR_DEC_CHAN_DETAILS struDetails;
} ZAFO_DVR_DEC_CHAN_INFO_V30;

typedef struct ZAFO_DVR_DEC_CHAN_INFO_V41 {
    uint32_t dwSize;
    uint8_t bySourceForm; /**< ZAFO_SOURCE_FORM */
    uint8_t byReserved5[3];
    ZAFO_DVR_STREAM_SOURCE_V41 uSource;
    ZAFO_DVR_DEC_PLAYBACK struPlayback;
    ZAFO_DVR_DEC_CHAN_DETAILS struDetails;
} ZAFO_DVR_DEC_CHAN_INFO_V41;

typedef struct ZAFO_DVR_LOOP_ENTRY {
    uint32_t dwEntryWord;
    ZAFO_DVR_STREAM_SOURCE struSource;
} ZAFO_DVR_LOOP_ENTRY;

typedef struct ZAFO_DVR_LOOP_ENTRY_V30 {
    uint32_t dwEntryWord;
    ZAFO_DVR_STREAM_SOURCE_V30 struSource; /**< With 5 selectors, and without IPv6 text or domain. */
} ZAFO_DVR_LOOP_ENTRY_V30;

typedef struct ZAFO_DVR_LOOP_ENTRY_EX {
    uint32_t dwEntryWord;
    uint8_t byField4;
    uint8_t byReserved5[3];
    ZAFO_DVR_STREAM_SOURCE_V30 struSource; /**< With 5 selectors, and without IPv6 text or domain. */
    uint8_t byField496[128];
} ZAFO_DVR_LOOP_ENTRY_EX;

typedef struct ZAFO_DVR_LOOP_ENTRY_V41 {
    uint8_t byEntryWord;
    uint8_t bySourceForm; /**< ZAFO_SOURCE_FORM */
    uint8_t byReserved2[2];
    ZAFO_DVR_STREAM_SOURCE_V41 uSource;
} ZAFO_DVR_LOOP_ENTRY_V41;

typedef struct ZAFO_DVR_LOOP_DECODE {
    uint32_t dwSize;
    uint32_t dwListWord;
    ZAFO_DVR_LOOP_ENTRY struEntries[16];
} ZAFO_DVR_LOOP_DECODE;

typedef struct ZAFO_DVR_LOOP_DECODE_V30 {
    uint32_t dwSize;
    uint32_t dwListWord;
    ZAFO_DVR_LOOP_ENTRY_V30 struEntries[64];
    uint8_t byReserved31496[16];
} ZAFO_DVR_LOOP_DECODE_V30;

typedef struct ZAFO_DVR_LOOP_DECODE_EX {
    uint32_t dwSize;
    uint32_t dwListWord;
    ZAFO_DVR_LOOP_ENTRY_EX struEntries[64];
    uint8_t byReserved39944[16];
} ZAFO_DVR_LOOP_DECODE_EX;

typedef struct ZAFO_DVR_LOOP_DECODE_V41 {
    uint32_t dwSize;
    uint32_t dwListWord;
    ZAFO_DVR_LOOP_ENTRY_V41 struEntries[64];
    uint8_t byReserved19464[16];
} ZAFO_DVR_LOOP_DECODE_V41;

typedef struct ZAFO_DVR_REMOTE_PLAY {
    uint32_t dwSize;
    char sIPv4[16]; /**< Of the device that holds the recording. */
    uint16_t wPort;
    uint8_t byField22[2];
    char sFirstText[32];
    char sSecondText[16];
    ZAFO_DVR_DEC_PLAYBACK struPlayback;
} ZAFO_DVR_REMOTE_PLAY;

typedef struct ZAFO_DVR_REMOTE_PLAY_V41 {
    uint32_t dwSize;
    ZAFO_DVR_IPADDR struAddress; /**< Of the device that holds the recording. */
    uint16_t wPort;
    uint8_t byField150[2];
    char sFirstText[32];
    char sSecondText[16];
    ZAFO_DVR_DEC_PLAYBACK struPlayback;
    uint8_t byField380[64];
} ZAFO_DVR_REMOTE_PLAY_V41;

typedef struct ZAFO_DVR_REMOTE_PLAY_STATUS {
    uint32_t dwSize;
    uint32_t dwField4[6];
    uint8_t byField28[72];
} ZAFO_DVR_REMOTE_PLAY_STATUS;

/** Ties a serial port to a remote device. */
typedef struct ZAFO_DVR_TRAN_CHANNEL {
    uint8_t byField0[3];
    uint8_t byReserved3;
    char sIPv4[16];
    uint16_t wPort;
    uint8_t byField22[2];
    uint8_t bySerialParameters[8];
} ZAFO_DVR_TRAN_CHANNEL;

typedef struct ZAFO_DVR_TRAN_CHANNEL_V30 {
    uint8_t byField0[3];
    uint8_t byReserved3;
    ZAFO_DVR_IPADDR struAddress; /**< IPv4 only. */
    uint16_t wPort;
    uint8_t byField150[2];
    uint8_t bySerialParameters[8];
    uint8_t byField160[32];
    uint8_t byField192[16];
    uint8_t byReserved208[16];
} ZAFO_DVR_TRAN_CHANNEL_V30;

typedef struct ZAFO_DVR_TRAN_INFO {
    uint32_t dwSize;
    uint8_t byField4[2];
    uint8_t byField6[2];
    ZAFO_DVR_TRAN_CHANNEL struChannels[64];
} ZAFO_DVR_TRAN_INFO;

typedef struct ZAFO_DVR_TRAN_INFO_V30 {
    uint32_t dwSize;
    uint8_t byField4[2];
    uint8_t byField6[2];
    ZAFO_DVR_TRAN_CHANNEL_V30 struChannels[64];
} ZAFO_DVR_TRAN_INFO_V30;

typedef struct ZAFO_DVR_MATRIX_DEC_CHAN_CFG {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6[66];
} ZAFO_DVR_MATRIX_DEC_CHAN_CFG;

/** Makes a channel decode a remote stream. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixStartDynamic(int32_t lUserID, int32_t lChannel,
                                                         const ZAFO_DVR_DYNAMIC_DECODE* pDecode);

/** Makes a channel decode a remote stream. An older device gets the IPv4 address, port, texts and 3
 * selectors. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixStartDynamic_V30(int32_t lUserID, int32_t lChannel,
                                                             const ZAFO_DVR_DYNAMIC_DECODE_V30* pDecode);

/** Makes a channel decode a remote stream. As the _V30 call, with further members; only the channel's low
 * byte travels. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixStartDynamic_EX(int32_t lUserID, int32_t lChannel,
                                                            const ZAFO_DVR_DYNAMIC_DECODE_EX* pDecode);

/** Makes a channel decode a remote stream. A device without this form is served through the _V30 call. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixStartDynamic_V41(int32_t lUserID, int32_t lChannel,
                                                             const ZAFO_DVR_DYNAMIC_DECODE_V41* pDecode);

/** Starts an associated decode. Only the channel's low byte travels. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixStartDynamicAssociateDecode(
    int32_t lUserID, int32_t lChannel, const ZAFO_DVR_DYNAMIC_DECODE_ASSOCIATE* pDecode);

/** Stops a channel's stream. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixStopDynamic(int32_t lUserID, int32_t lChannel);

/** Reads a channel's status. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetDecChanStatus(int32_t lUserID, int32_t lChannel,
                                                             ZAFO_DVR_DEC_CHAN_STATUS* pStatus);

/** Reads what a channel decodes. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetDecChanInfo(int32_t lUserID, int32_t lChannel,
                                                           ZAFO_DVR_DEC_CHAN_INFO* pInfo);

/** Reads what a channel decodes. Members that an older device lacks keep their values. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetDecChanInfo_V30(int32_t lUserID, int32_t lChannel,
                                                               ZAFO_DVR_DEC_CHAN_INFO_V30* pInfo);

/** Reads what a channel decodes. Members that an older device lacks keep their values. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetDecChanInfo_V41(int32_t lUserID, int32_t lChannel,
                                                               ZAFO_DVR_DEC_CHAN_INFO_V41* pInfo);

/** Reads the streams that a channel cycles through. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetLoopDecChanInfo(int32_t lUserID, int32_t lChannel,
                                                               ZAFO_DVR_LOOP_DECODE* pList);

/** Sets the streams that a channel cycles through. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetLoopDecChanInfo(int32_t lUserID, int32_t lChannel,
                                                               const ZAFO_DVR_LOOP_DECODE* pList);

/** Reads the streams that a channel cycles through. The oldest devices have 16 entries only. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetLoopDecChanInfo_V30(int32_t lUserID, int32_t lChannel,
                                                                   ZAFO_DVR_LOOP_DECODE_V30* pList);

/** Sets the streams that a channel cycles through. The oldest devices have 16 entries only. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetLoopDecChanInfo_V30(int32_t lUserID, int32_t lChannel,
                                                                   const ZAFO_DVR_LOOP_DECODE_V30* pList);

/** Reads the streams that a channel cycles through. The oldest devices have 16 entries only. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetLoopDecChanInfo_EX(int32_t lUserID, int32_t lChannel,
                                                                  ZAFO_DVR_LOOP_DECODE_EX* pList);

/** Sets the streams that a channel cycles through. The oldest devices have 16 entries only. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetLoopDecChanInfo_EX(int32_t lUserID, int32_t lChannel,
                                                                  const ZAFO_DVR_LOOP_DECODE_EX* pList);

/** Reads the streams that a channel cycles through. The oldest devices have 16 entries only. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetLoopDecChanInfo_V41(int32_t lUserID, int32_t lChannel,
                                                                   ZAFO_DVR_LOOP_DECODE_V41* pList);

/** Sets the streams that a channel cycles through. The oldest devices have 16 entries only. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetLoopDecChanInfo_V41(int32_t lUserID, int32_t lChannel,
                                                                   const ZAFO_DVR_LOOP_DECODE_V41* pList);

/** Switches a channel's cycle on or off, as dwEnable says to the device. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetLoopDecChanEnable(int32_t lUserID, int32_t lChannel,
                                                                 uint32_t dwEnable);

/** Reads into *pEnable whether a channel cycles. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetLoopDecChanEnable(int32_t lUserID, int32_t lChannel,
                                                                 uint32_t* pEnable);

/** Reads the device's word of cycle switches. pEnable may be NULL. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetLoopDecEnable(int32_t lUserID, uint32_t* pEnable);

/** Sets a channel's video standard to dwStandard, the device's own number. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetVideoStandard(int32_t lUserID, int32_t lChannel,
                                                             uint32_t dwStandard);

/** Reads a channel's video standard, the device's own number, into *pStandard. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetVideoStandard(int32_t lUserID, int32_t lChannel,
                                                             uint32_t* pStandard);

/** Switches a channel on or off, as dwEnable says to the device. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetDecChanEnable(int32_t lUserID, int32_t lChannel,
                                                             uint32_t dwEnable);

/** Reads whether a channel is on. pEnable may be NULL. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetDecChanEnable(int32_t lUserID, int32_t lChannel,
                                                             uint32_t* pEnable);

/** Reads a channel's settings. A success leaves the last error as it was before the call. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetDecChanCfg(int32_t lUserID, int32_t lChannel,
                                                          ZAFO_DVR_MATRIX_DEC_CHAN_CFG* pConfig);

/** Changes a channel's settings. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetDecChanCfg(int32_t lUserID, int32_t lChannel,
                                                          const ZAFO_DVR_MATRIX_DEC_CHAN_CFG* pConfig);

/** Names the recording that a channel is to play. By time, an invalid range is ZAFO_ERR_PARAMETER. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetRemotePlay(int32_t lUserID, int32_t lChannel,
                                                          const ZAFO_DVR_REMOTE_PLAY* pPlay);

/** The same, with an IPv6 address for the devices that take one. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetRemotePlay_V41(int32_t lUserID, int32_t lChannel,
                                                              const ZAFO_DVR_REMOTE_PLAY_V41* pPlay);

/** Steers a remote play with control dwControl, 1 to 7, 9, 10 or 12 (another is ZAFO_ERR_PARAMETER), and its
 *  dwValue. pResult, if not NULL, gets dwValue. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetRemotePlayControl(int32_t lUserID, int32_t lChannel,
                                                                 uint32_t dwControl, uint32_t dwValue,
                                                                 uint32_t* pResult);

/** Reads how a remote play stands. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetRemotePlayStatus(int32_t lUserID, int32_t lChannel,
                                                                ZAFO_DVR_REMOTE_PLAY_STATUS* pStatus);

/** Reads the transparent channels. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetTranInfo(int32_t lUserID, ZAFO_DVR_TRAN_INFO* pTable);

/** Sets the transparent channels. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetTranInfo(int32_t lUserID, const ZAFO_DVR_TRAN_INFO* pTable);

/** Reads the transparent channels. Members that an older device lacks keep their values. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixGetTranInfo_V30(int32_t lUserID, ZAFO_DVR_TRAN_INFO_V30* pTable);

/** Sets the transparent channels. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_MatrixSetTranInfo_V30(int32_t lUserID,
                                                            const ZAFO_DVR_TRAN_INFO_V30* pTable);

#endif
