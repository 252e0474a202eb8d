/* The settings and actions of hybrid recorders. */
#ifndef QUORVEX_CONFIG_RECORDER_H
#define QUORVEX_CONFIG_RECORDER_H

#include <quorvex/shapes.h>

enum {
    ZAFO_CFG_GET_6168 = 6168, /**< ZAFO_DVR_CFG6168 */
    ZAFO_CFG_SET_6168 = 6169,
    ZAFO_CFG_GET_6170 = 6170, /**< ZAFO_DVR_CFG6170 */
    ZAFO_CFG_SET_6170 = 6171,
    ZAFO_CFG_GET_6175 = 6175, /**< ZAFO_DVR_CFG6175 */
    ZAFO_CFG_SET_6175 = 6176,
    ZAFO_CFG_GET_6214 = 6214, /**< ZAFO_DVR_CFG6214; a set takes exactly its size */
    ZAFO_CFG_SET_6214 = 6215,
    ZAFO_CFG_GET_6218 = 6218, /**< ZAFO_DVR_CFG6218; a set takes exactly its size */
    ZAFO_CFG_SET_6218 = 6219
};

/** For ZAFO_DVR_GetDeviceConfig and ZAFO_DVR_SetDeviceConfig. Only the user rights are lists: the others
 * take one condition and one record, whatever the count. */
enum {
    ZAFO_CFG_GET_MRD_SEARCH = 6164, /**< ZAFO_DVR_MRD_SEARCH_RESULT by ZAFO_DVR_MRD_SEARCH_COND */
    ZAFO_CFG_GET_ACCESS_DEVICE_CHANNELS =
        6165,                           /**< ZAFO_DVR_ACCESS_DEVICE_CHANNELS by ZAFO_DVR_ACCESS_DEVICE_COND */
    ZAFO_CFG_GET_PREVIEW_SWITCH = 6166, /**< ZAFO_DVR_PREVIEW_SWITCH_CFG by ZAFO_DVR_PREVIEW_SWITCH_COND */
    ZAFO_CFG_SET_PREVIEW_SWITCH = 6167,
    ZAFO_CFG_GET_USER_RIGHT = 6210, /**< ZAFO_DVR_USER_RIGHT_CFG by ZAFO_DVR_USER_RIGHT_COND */
    ZAFO_CFG_SET_USER_RIGHT = 6211
};

/** For ZAFO_DVR_RemoteControl. */
enum {
    ZAFO_CONTROL_6015 = 6015, /**< ZAFO_DVR_CONTROL6015 */
    ZAFO_CONTROL_6016 = 6016, /**< ZAFO_DVR_CONTROL6015 */
    ZAFO_CONTROL_6106 = 6106, /**< ZAFO_DVR_CONTROL6106 */
    ZAFO_CONTROL_6107 = 6107, /**< ZAFO_DVR_CONTROL6107 */
    ZAFO_CONTROL_6138 = 6138, /**< ZAFO_DVR_CFG6147 */
    ZAFO_CONTROL_6139 = 6139, /**< ZAFO_DVR_TRANSFER_COND */
    ZAFO_CONTROL_6144 = 6144, /**< ZAFO_DVR_CONTROL6144 */
    ZAFO_CONTROL_6213 = 6213, /**< no record */
    ZAFO_CONTROL_6216 = 6216, /**< ZAFO_DVR_CONTROL6216 */
    ZAFO_CONTROL_6217 = 6217, /**< ZAFO_DVR_CONTROL6216 */
    ZAFO_CONTROL_6220 = 6220, /**< ZAFO_DVR_CONTROL6220 */
    ZAFO_CONTROL_6221 = 6221, /**< ZAFO_DVR_CONTROL6221 */
    ZAFO_CONTROL_6223 = 6223, /**< ZAFO_DVR_CONTROL6223 */
    ZAFO_CONTROL_6225 = 6225, /**< ZAFO_DVR_CONTROL6225 */
    ZAFO_CONTROL_6226 = 6226, /**< ZAFO_DVR_CONTROL6225 */
    ZAFO_CONTROL_6227 = 6227, /**< ZAFO_DVR_CONTROL6227 */
    ZAFO_CONTROL_6228 = 6228, /**< ZAFO_DVR_CONTROL6227 */
    ZAFO_CONTROL_6230 = 6230, /**< ZAFO_DVR_FC_INFO */
    ZAFO_CONTROL_6231 = 6231  /**< ZAFO_DVR_FC_INFO */
};

typedef struct ZAFO_DVR_CFG6168 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[127];
} ZAFO_DVR_CFG6168;

typedef struct ZAFO_DVR_CFG6170 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[127];
} ZAFO_DVR_CFG6170;

typedef struct ZAFO_DVR_CFG6175 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[127];
} ZAFO_DVR_CFG6175;

typedef struct ZAFO_DVR_CFG6214 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byReserved8[32];
} ZAFO_DVR_CFG6214;

typedef struct ZAFO_DVR_CFG6218 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byReserved6[30];
} ZAFO_DVR_CFG6218;

typedef struct ZAFO_DVR_MRD_SEARCH_COND {
    uint32_t dwSize;
    ZAFO_DVR_STREAM_INFO struStream;
    uint16_t wField76;
    uint8_t byField78;
    uint8_t byField79;
    uint8_t byReserved80[32];
} ZAFO_DVR_MRD_SEARCH_COND;

typedef struct ZAFO_DVR_MRD_SEARCH_RESULT {
    uint32_t dwSize;
    uint8_t byField4[32];
    uint8_t byReserved36[32];
} ZAFO_DVR_MRD_SEARCH_RESULT;

typedef struct ZAFO_DVR_ACCESS_DEVICE_COND {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byReserved7;
    char sField8[32];
    char sField40[16];
    char sField56[64];
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wField264;
    uint8_t byReserved266[34];
} ZAFO_DVR_ACCESS_DEVICE_COND;

typedef struct ZAFO_DVR_ACCESS_DEVICE_CHANNELS {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byField8[64];
    uint8_t byReserved72[32];
} ZAFO_DVR_ACCESS_DEVICE_CHANNELS;

typedef struct ZAFO_DVR_PREVIEW_SWITCH_COND {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byReserved6[2];
} ZAFO_DVR_PREVIEW_SWITCH_COND;

typedef struct ZAFO_DVR_PREVIEW_SWITCH_CFG {
    uint32_t dwSize;
    uint16_t wField4[64];
    uint8_t byField132;
    uint8_t byField133;
    uint8_t byField134;
    uint8_t byReserved135[33];
} ZAFO_DVR_PREVIEW_SWITCH_CFG;

typedef struct ZAFO_DVR_USER_RIGHT_COND {
    char sStreamID[32];
    uint8_t byReserved32[48];
} ZAFO_DVR_USER_RIGHT_COND;

typedef struct ZAFO_DVR_USER_RIGHT_CFG {
    uint32_t dwSize;
    uint8_t byField4[20];
    uint8_t byReserved24[128];
} ZAFO_DVR_USER_RIGHT_CFG;

typedef struct ZAFO_DVR_CONTROL6015 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byReserved8[32];
} ZAFO_DVR_CONTROL6015;

/** dwSize travels as it stands, unchecked. */
typedef struct ZAFO_DVR_CONTROL6106 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint8_t byReserved12[12];
} ZAFO_DVR_CONTROL6106;

typedef struct ZAFO_DVR_CONTROL6107 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byField8;
    uint8_t byReserved9[31];
} ZAFO_DVR_CONTROL6107;

typedef struct ZAFO_DVR_CONTROL6144 {
    ZAFO_DVR_STREAM_INFO struStream;
    uint32_t dwField72;
    uint32_t dwField76;
    uint8_t byField80[64];
} ZAFO_DVR_CONTROL6144;

typedef struct ZAFO_DVR_CONTROL6216_KIND0 {
    char sSecret[16];
    uint8_t byField16;
    uint8_t byField17;
} ZAFO_DVR_CONTROL6216_KIND0;

/** The member that byKind numbers. With any other kind nothing travels. */
typedef union ZAFO_DVR_CONTROL6216_BODY {
    uint8_t byReserved0[18];
    ZAFO_DVR_CONTROL6216_KIND0 struKind0;
    uint8_t byKind1;
} ZAFO_DVR_CONTROL6216_BODY;

typedef struct ZAFO_DVR_CONTROL6216 {
    uint32_t dwSize;
    ZAFO_DVR_IPADDR struAddress;
    ZAFO_DVR_CONTROL6216_BODY uBody;
    uint8_t byKind;
    uint8_t byReserved167[257];
} ZAFO_DVR_CONTROL6216;

typedef struct ZAFO_DVR_CONTROL6220 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint8_t byReserved12[32];
} ZAFO_DVR_CONTROL6220;

typedef struct ZAFO_DVR_CONTROL6221 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12;
    char sField16[32];
    char sField48[16];
    uint8_t byReserved64[32];
} ZAFO_DVR_CONTROL6221;

typedef struct ZAFO_DVR_CONTROL6223 {
    uint32_t dwSize;
    char sField4[16];
    char sField20[16];
    ZAFO_DVR_IPADDR struAddress;
    uint8_t byReserved180[32];
} ZAFO_DVR_CONTROL6223;

typedef struct ZAFO_DVR_CONTROL6225 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byReserved8[32];
} ZAFO_DVR_CONTROL6225;

typedef struct ZAFO_DVR_CONTROL6227 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12;
    ZAFO_DVR_IPADDR struAddress;
    uint8_t byReserved160[32];
} ZAFO_DVR_CONTROL6227;

typedef struct ZAFO_DVR_FC_INFO {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12;
    uint32_t dwField16;
    char sField20[32];
    uint8_t byReserved52[32];
} ZAFO_DVR_FC_INFO;

#endif
