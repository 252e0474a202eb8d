/* Recorders beside a cash machine or a till: where the text to overlay sits in the machine's data.
 * Each call fails with ZAFO_ERR_PARAMETER for a NULL record, and with ZAFO_ERR_VERSION_MISMATCH for a reply
 * of the wrong length. */
#ifndef QUORVEX_ATM_H
#define QUORVEX_ATM_H

#include <quorvex/types.h>

typedef struct FRAME_FORMAT_RECORD {
    uint32_t dwSize;
    char sMachineAddress[16];
    uint32_t dwField20;
    uint32_t dwField24;
    uint32_t dwField28;
    uint32_t dwStartCodeLength;
    char sStartCode[12];
    uint32_t dwField48;
    uint32_t dwField52;
    uint32_t dwField56;
    uint32_t dwField60;
    uint32_t dwField64;
    uint32_t dwField68;
    char sText[5][12];
    uint8_t byField132[60];
} FRAME_FORMAT_RECORD;

/** wField320 and wField322 read 0xFFFF from an older device. */
typedef struct FRAME_FORMAT_RECORD_V30 {
    uint32_t dwSize;
    ZAFO_DVR_IPADDR struMachineAddress;
    uint32_t dwField148;
    uint32_t dwField152;
    uint32_t dwField156;
    uint32_t dwStartCodeLength;
    char sStartCode[12];
    uint32_t dwField176;
    uint32_t dwField180;
    uint32_t dwField184;
    uint32_t dwField188;
    uint32_t dwField192;
    uint32_t dwField196;
    char sText[5][12];
    uint8_t byField260[60];
    uint16_t wField320;
    uint16_t wField322;
    uint8_t byReserved324[24];
} FRAME_FORMAT_RECORD_V30;

typedef struct ZAFO_DVR_ATM_SEGMENT_HEAD {
    uint8_t byField0;
    uint8_t byReserved1[3];
    uint32_t dwField4;
    uint8_t byField8[12];
    uint8_t byField20[3];
    uint8_t byReserved23;
} ZAFO_DVR_ATM_SEGMENT_HEAD;

typedef struct ZAFO_DVR_ATM_SEGMENT_TAIL {
    uint8_t byField0;
    uint8_t byReserved1[3];
    uint32_t dwField4;
    uint32_t dwField8;
} ZAFO_DVR_ATM_SEGMENT_TAIL;

typedef struct ZAFO_DVR_ATM_SEGMENT1 {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byReserved2[2];
    uint8_t byField4[12];
    uint8_t byField16[12];
    uint8_t byReserved28[12];
} ZAFO_DVR_ATM_SEGMENT1;

typedef struct ZAFO_DVR_ATM_SEGMENT2 {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byField2;
    uint8_t byReserved3;
    char sStartCode[12];
    uint8_t byField16[4];
    uint8_t byReserved20[12];
} ZAFO_DVR_ATM_SEGMENT2;

typedef struct ZAFO_DVR_ATM_SEGMENT3 {
    ZAFO_DVR_ATM_SEGMENT_HEAD struHead;
    uint8_t byReserved24[8];
    uint8_t byField32;
    uint8_t byReserved33[3];
    uint32_t dwField36;
    uint32_t dwField40;
    uint32_t dwField44;
    uint8_t byField48;
    uint8_t byReserved49[3];
    uint8_t byField52[12];
    uint32_t dwField64;
    uint32_t dwField68;
    uint8_t byReserved72[8];
    ZAFO_DVR_ATM_SEGMENT_TAIL struTail;
    uint8_t byReserved92[8];
    uint8_t byField100[12];
    uint8_t byReserved112[8];
} ZAFO_DVR_ATM_SEGMENT3;

typedef struct ZAFO_DVR_ATM_SEGMENT4 {
    ZAFO_DVR_ATM_SEGMENT_HEAD struHead;
    uint8_t byReserved24[8];
    ZAFO_DVR_ATM_SEGMENT_TAIL struTail;
    uint8_t byReserved44[8];
    char sField52[12];
    uint8_t byField64[12];
    uint8_t byField76;
    uint8_t byReserved77[7];
} ZAFO_DVR_ATM_SEGMENT4;

typedef struct ZAFO_DVR_ATM_SEGMENT5 {
    uint8_t byFlag[64];
    uint32_t dwField64;
    uint8_t byField68;
    uint8_t byReserved69[11];
} ZAFO_DVR_ATM_SEGMENT5;

typedef struct ZAFO_DVR_ATM_SEGMENT6 {
    ZAFO_DVR_ATM_SEGMENT_HEAD struHead;
    uint8_t byReserved24[8];
    uint8_t byField32[4];
    uint8_t byReserved36[20];
    uint8_t byField56[8];
    uint8_t byField64;
    uint8_t byReserved65[27];
    ZAFO_DVR_ATM_SEGMENT_TAIL struTail;
    uint8_t byReserved104[16];
} ZAFO_DVR_ATM_SEGMENT6;

typedef struct ZAFO_DVR_ATM_SEGMENT7 {
    ZAFO_DVR_ATM_SEGMENT_HEAD struHead;
    uint8_t byReserved24[8];
    uint8_t byField32;
    uint8_t byReserved33[23];
    uint8_t byField56;
    uint8_t byReserved57[3];
    uint8_t byField60[8];
    uint8_t byField68;
    uint8_t byReserved69[3];
    uint8_t byField72;
    uint8_t byReserved73[19];
    ZAFO_DVR_ATM_SEGMENT_TAIL struTail;
    uint8_t byReserved104[148];
} ZAFO_DVR_ATM_SEGMENT7;

typedef struct ATM_FRAME_FORMAT_V30 {
    uint32_t dwSize;
    uint8_t byEnabled;
    uint8_t byInputType;
    uint8_t byReserved6[2];
    uint8_t byField8[32];
    ZAFO_DVR_IPADDR struMachineAddress;
    uint16_t wPort;
    uint8_t byReserved186[2];
    uint32_t dwField188;
    ZAFO_DVR_ATM_SEGMENT1 struField192;
    ZAFO_DVR_ATM_SEGMENT2 struField232;
    ZAFO_DVR_ATM_SEGMENT3 struField264;
    ZAFO_DVR_ATM_SEGMENT4 struField384[12];
    ZAFO_DVR_ATM_SEGMENT3 struField1392;
    ZAFO_DVR_ATM_SEGMENT3 struField1512;
    ZAFO_DVR_ATM_SEGMENT5 struField1632;
    ZAFO_DVR_ATM_SEGMENT6 struField1712;
    ZAFO_DVR_ATM_SEGMENT7 struField1832;
} ATM_FRAME_FORMAT_V30;

/** A name that is not Latin is in the GBK code page. */
typedef struct ZAFO_DVR_ATM_PROTOCOL {
    uint32_t dwID;
    char sName[32];
} ZAFO_DVR_ATM_PROTOCOL;

typedef struct ZAFO_DVR_ATM_PROTOCOL_GROUP {
    uint32_t dwCount;
    ZAFO_DVR_ATM_PROTOCOL struProtocol[256];
} ZAFO_DVR_ATM_PROTOCOL_GROUP;

typedef struct ATM_PROTOCOL_LIST {
    uint32_t dwSize;
    ZAFO_DVR_ATM_PROTOCOL_GROUP struGroup[4];
    ZAFO_DVR_ATM_PROTOCOL struField36884;
} ATM_PROTOCOL_LIST;

/** Reads the frame format in its older form into *lpFormat. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClientGetframeformat(int32_t lUserID, FRAME_FORMAT_RECORD* lpFormat);

/** Writes it from *lpFormat. ZAFO_ERR_PARAMETER for a wrong dwSize. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClientSetframeformat(int32_t lUserID,
                                                           const FRAME_FORMAT_RECORD* lpFormat);

/** Reads the frame format into *lpFormat, from a device of either generation. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClientGetframeformat_V30(int32_t lUserID,
                                                               FRAME_FORMAT_RECORD_V30* lpFormat);

/** Writes it from *lpFormat. ZAFO_ERR_PARAMETER for a wrong dwSize. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_ClientSetframeformat_V30(int32_t lUserID,
                                                               const FRAME_FORMAT_RECORD_V30* lpFormat);

/** Reads the ATM frame format of channel dwChannel into *lpFormat. An older device has one for all channels,
 * and fills part of it. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetAtmFrameFormat_V30(int32_t lUserID, uint32_t dwChannel,
                                                            ATM_FRAME_FORMAT_V30* lpFormat);

/** Writes channel dwChannel's format from *lpFormat. dwSize is not checked. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetAtmFrameFormat_V30(int32_t lUserID, uint32_t dwChannel,
                                                            const ATM_FRAME_FORMAT_V30* lpFormat);

/** Lists the ATM protocols that the device knows into *lpList. For an older device the library has the
 * list. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetAtmProtocol(int32_t lUserID, ATM_PROTOCOL_LIST* lpList);

/** Reads into *lpPort the port on which the device listens for the machine's data. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetATMPortCFG(int32_t lUserID, uint16_t* lpPort);

/** Writes it as wPort. ZAFO_ERR_PARAMETER for port 0. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetATMPortCFG(int32_t lUserID, uint16_t wPort);

#endif
