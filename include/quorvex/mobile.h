/* Devices with a mobile-network modem: dialling, short messages and the picture trigger. */
#ifndef QUORVEX_MOBILE_H
#define QUORVEX_MOBILE_H

#include <quorvex/shapes.h>

typedef struct ZAFO_DVR_DIAL_COND {
    uint8_t byField0;
    uint8_t byField1; /**< Read by a set only. */
} ZAFO_DVR_DIAL_COND;

typedef struct ZAFO_DVR_DIAL_PARAM {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byField7;
    uint8_t byField8[10];
    uint16_t wField18;
    uint8_t byField20[32];
    uint8_t byField52[32];
    uint8_t byField84[32];
    uint8_t byField116[32];
    ZAFO_DVR_IPADDR struAddress148;
    ZAFO_DVR_IPADDR struAddress292;
    uint16_t wField436;
    uint8_t byField438;
    uint8_t byField439[25];
    uint16_t wField464;
    uint16_t wField466;
    uint8_t byField468;
    uint8_t byField469[7];
    uint8_t byField476[32];
    uint8_t byField508[24];
} ZAFO_DVR_DIAL_PARAM;

typedef struct ZAFO_DVR_SMS_ITEM {
    uint32_t dwField0;
    uint8_t byField4[8];
    uint16_t wField12;
    uint8_t byField14[6];
} ZAFO_DVR_SMS_ITEM;

typedef struct ZAFO_DVR_SMS_LIST {
    uint32_t dwSize;  /**< Written by the library. */
    uint32_t dwCount; /**< The messages that the device has, even if they did not fit. */
    uint8_t byReserved8[8];
    ZAFO_DVR_SMS_ITEM* pItems;
    uint32_t dwBufferSize; /**< Of pItems, in bytes. */
} ZAFO_DVR_SMS_LIST;

typedef struct ZAFO_DVR_SMS_CONTENT {
    uint8_t byField0[32];
    uint8_t byField32[140];
} ZAFO_DVR_SMS_CONTENT;

typedef struct ZAFO_DVR_SPRING_JPEG_PARAM {
    uint16_t wField0;
    uint16_t wField2;
    uint8_t byField4;
    uint8_t byField5[8];
    uint8_t byField13[2];
    uint8_t byField15;
} ZAFO_DVR_SPRING_JPEG_PARAM;

/** Reads the dial parameters of the mobile link. Every call here answers TRUE or FALSE with the reason in
 * the last error; a null argument is ZAFO_ERR_PARAMETER. A record of another length is
 * ZAFO_ERR_VERSION_MISMATCH when its version byte is 1; other versions are taken as they come. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetDialParam(int32_t lUserID, const ZAFO_DVR_DIAL_COND* lpCond,
                                                   ZAFO_DVR_DIAL_PARAM* lpParam);

/** Writes the dial parameters of the mobile link. dwSize must be the record's size, else ZAFO_ERR_PARAMETER
 * and nothing is sent. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetDialParam(int32_t lUserID, const ZAFO_DVR_DIAL_COND* lpCond,
                                                   const ZAFO_DVR_DIAL_PARAM* lpParam);

/** Lists the short messages of a period. The buffer must be larger than they need, else it fails with
 * ZAFO_ERR_BUFFER_TOO_SMALL and gives their count alone; a count above 511 is ZAFO_ERR_BAD_DATA. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetSmsListInfo(int32_t lUserID, const ZAFO_DVR_TIME_COMPACT* lpStart,
                                                     const ZAFO_DVR_TIME_COMPACT* lpStop,
                                                     ZAFO_DVR_SMS_LIST* lpList);

/** Has the device send a short message. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SendSms(int32_t lUserID, const ZAFO_DVR_SMS_CONTENT* lpContent);

/** Reads short message number dwMessage. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_GetSmsContent(int32_t lUserID, uint32_t dwMessage,
                                                    ZAFO_DVR_SMS_CONTENT* lpContent);

/** Has the device take a JPEG picture on channel dwChannel and push it. */
ZAFO_API ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SpringJPEGPicture(int32_t lUserID, uint32_t dwChannel,
                                                        const ZAFO_DVR_SPRING_JPEG_PARAM* lpParam);

#endif
