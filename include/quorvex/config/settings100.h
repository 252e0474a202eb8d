/* Settings of the first protocol generation and their successors, known by their numbers. */
#ifndef QUORVEX_CONFIG_SETTINGS100_H
#define QUORVEX_CONFIG_SETTINGS100_H

#include <quorvex/shapes.h>

enum {
    ZAFO_CFG_GET_110 = 110, /**< ZAFO_DVR_CFG110, by channel. */
    ZAFO_CFG_SET_110 = 111,
    ZAFO_CFG_GET_1042 = 1042, /**< ZAFO_DVR_CFG1042, by channel. */
    ZAFO_CFG_SET_1042 = 1043,
    ZAFO_CFG_GET_112 = 112, /**< ZAFO_DVR_CFG112. */
    ZAFO_CFG_SET_112 = 113,
    ZAFO_CFG_GET_1036 = 1036, /**< ZAFO_DVR_CFG1036. */
    ZAFO_CFG_SET_1036 = 1037,
    ZAFO_CFG_GET_118 = 118, /**< ZAFO_DVR_TIME_WORDS. */
    ZAFO_CFG_SET_118 = 119,
    ZAFO_CFG_GET_120 = 120, /**< ZAFO_DVR_CFG120. */
    ZAFO_CFG_SET_120 = 121,
    ZAFO_CFG_GET_1044 = 1044, /**< ZAFO_DVR_CFG1044. */
    ZAFO_CFG_SET_1044 = 1045,
    ZAFO_CFG_GET_142 = 142, /**< ZAFO_DVR_CFG120. */
    ZAFO_CFG_SET_142 = 143,
    ZAFO_CFG_GET_1046 = 1046, /**< ZAFO_DVR_CFG1044. */
    ZAFO_CFG_SET_1046 = 1047,
    ZAFO_CFG_GET_1104 = 1104, /**< ZAFO_DVR_CFG1044, by channel. */
    ZAFO_CFG_SET_1104 = 1105,
    ZAFO_CFG_GET_1284 = 1284, /**< ZAFO_DVR_CFG1044, by channel. */
    ZAFO_CFG_SET_1284 = 1285,
    ZAFO_CFG_GET_122 = 122, /**< ZAFO_DVR_CFG122. */
    ZAFO_CFG_SET_122 = 123,
    ZAFO_CFG_GET_1028 = 1028, /**< ZAFO_DVR_CFG1028. */
    ZAFO_CFG_SET_1028 = 1029,
    ZAFO_CFG_GET_128 = 128, /**< ZAFO_DVR_CFG128. */
    ZAFO_CFG_SET_128 = 129,
    ZAFO_CFG_GET_130 = 130, /**< ZAFO_DVR_CFG130, by channel. */
    ZAFO_CFG_SET_130 = 131,
    ZAFO_CFG_GET_1030 = 1030, /**< ZAFO_DVR_CFG1030, by channel. */
    ZAFO_CFG_SET_1030 = 1031,
    ZAFO_CFG_GET_238 = 238, /**< ZAFO_DVR_CFG1030, by channel. */
    ZAFO_CFG_SET_238 = 239,
    ZAFO_CFG_GET_140 = 140, /**< ZAFO_DVR_CFG140. */
    ZAFO_CFG_SET_140 = 141,
    ZAFO_CFG_GET_1032 = 1032, /**< ZAFO_DVR_CFG1032. */
    ZAFO_CFG_SET_1032 = 1033,
    ZAFO_CFG_GET_293 = 293, /**< ZAFO_DVR_SHORT_RECT, by channel. */
    ZAFO_CFG_SET_293 = 292,
    ZAFO_CFG_GET_294 = 294,   /**< ZAFO_DVR_CFG294, by channel. */
    ZAFO_CFG_GET_1020 = 1020, /**< ZAFO_DVR_CFG1020. */
    ZAFO_CFG_SET_1020 = 1021,
    ZAFO_CFG_GET_1050 = 1050, /**< ZAFO_DVR_CFG1050. */
    ZAFO_CFG_SET_1050 = 1051,
    ZAFO_CFG_GET_1052 = 1052, /**< ZAFO_DVR_CFG1052. */
    ZAFO_CFG_SET_1052 = 1053,
    ZAFO_CFG_GET_1054 = 1054, /**< ZAFO_DVR_CFG1054. */
    ZAFO_CFG_SET_1054 = 1055,
    ZAFO_CFG_GET_6122 = 6122, /**< ZAFO_DVR_CFG1054, by channel. */
    ZAFO_CFG_SET_6122 = 6123,
    ZAFO_CFG_GET_1056 = 1056, /**< ZAFO_DVR_CFG1056. */
    ZAFO_CFG_SET_1056 = 1057,
    ZAFO_CFG_GET_1058 = 1058, /**< ZAFO_DVR_CFG1058. */
    ZAFO_CFG_SET_1058 = 1059,
    ZAFO_CFG_GET_3201 = 3201, /**< ZAFO_DVR_CFG3201, by channel. */
    ZAFO_CFG_SET_3201 = 3202,
    ZAFO_CFG_GET_3203 = 3203, /**< ZAFO_DVR_CFG3203, by channel. */
    ZAFO_CFG_SET_3203 = 3204,
    ZAFO_CFG_GET_6118 = 6118, /**< ZAFO_DVR_CFG6118, by channel. */
    ZAFO_CFG_SET_6118 = 6119,
    ZAFO_CFG_GET_6120 = 6120, /**< ZAFO_DVR_CFG6120. */
    ZAFO_CFG_SET_6120 = 6121,
    ZAFO_CFG_GET_6301 = 6301, /**< ZAFO_DVR_CFG6301, by channel. */
    ZAFO_CFG_SET_6301 = 6302
};

typedef struct ZAFO_DVR_CFG110 {
    uint32_t dwSize; /**< sizeof this record. */
    uint32_t dwField4;
    uint8_t byField8[4];
    uint16_t wField12;
    uint16_t wField14;
    uint8_t byFlag16[128];
    uint8_t byField144[16];
    uint8_t byReserved160[112];
    uint8_t byField272[16];
    uint8_t byReserved288[112];
} ZAFO_DVR_CFG110;

typedef struct ZAFO_DVR_CFG1042 {
    uint32_t dwSize; /**< sizeof this record. */
    uint32_t dwField4;
    uint8_t byField8[4];
    uint16_t wField12;
    uint16_t wField14;
    uint8_t byFlag16[256];
    uint8_t byFlag272[256];
    uint8_t byFlag528[256];
} ZAFO_DVR_CFG1042;

typedef struct ZAFO_DVR_CFG112_ENTRY {
    uint32_t dwField0;
    uint8_t byField4[4];
    uint32_t dwField8;
} ZAFO_DVR_CFG112_ENTRY;

typedef struct ZAFO_DVR_CFG112 {
    uint32_t dwSize; /**< sizeof this record. */
    ZAFO_DVR_CFG112_ENTRY struEntry;
    char sAddress16[16];
    char sAddress32[16];
    char sAddress48[16];
    uint8_t byField64[32];
    uint8_t byField96[16];
    uint8_t byField112[4];
    uint32_t dwField116;
    uint8_t byField120[32];
} ZAFO_DVR_CFG112;

typedef struct ZAFO_DVR_CFG1036 {
    uint32_t dwSize; /**< sizeof this record. */
    ZAFO_DVR_CFG112_ENTRY struEntry[8];
    ZAFO_DVR_IPADDR struAddress100;
    ZAFO_DVR_IPADDR struAddress244;
    char sAddress388[16];
    uint8_t byField404[32];
    uint8_t byField436[16];
    uint8_t byField452[4];
    uint32_t dwField456;
    uint8_t byField460[32];
} ZAFO_DVR_CFG1036;

typedef struct ZAFO_DVR_CFG120 {
    uint32_t dwSize; /**< sizeof this record. */
    uint8_t byField4[2];
    uint16_t wField6;
    uint8_t byField8[16];
} ZAFO_DVR_CFG120;

typedef struct ZAFO_DVR_CFG1044 {
    uint32_t dwSize; /**< sizeof this record. */
    uint8_t byField4[2];
    uint16_t wField6;
    uint8_t byField8[256];
    uint8_t byReserved264[24];
} ZAFO_DVR_CFG1044;

typedef struct ZAFO_DVR_CFG122_ENTRY {
    uint8_t byField0[2];
    uint16_t wField2[3];
    uint8_t byField8[2];
} ZAFO_DVR_CFG122_ENTRY;

typedef struct ZAFO_DVR_CFG122_WORDS {
    uint16_t wField0;
    uint16_t wField2;
    uint32_t dwField4;
} ZAFO_DVR_CFG122_WORDS;

typedef struct ZAFO_DVR_CFG1028_GROUP {
    uint16_t wField0[32];
    uint16_t wField64;
    uint8_t byField66[14];
} ZAFO_DVR_CFG1028_GROUP;

typedef struct ZAFO_DVR_CFG122 {
    uint32_t dwSize; /**< sizeof this record. */
    ZAFO_DVR_CFG122_ENTRY struEntry4[2];
    ZAFO_DVR_CFG122_WORDS struEntry24;
    uint16_t wField32;
    uint16_t wField34;
} ZAFO_DVR_CFG122;

typedef struct ZAFO_DVR_CFG1028 {
    uint32_t dwSize; /**< sizeof this record. */
    ZAFO_DVR_CFG122_ENTRY struEntry4[4];
    ZAFO_DVR_CFG122_WORDS struEntry44[4];
    ZAFO_DVR_CFG1028_GROUP struEntry76[16];
    uint8_t byReserved1356[16];
} ZAFO_DVR_CFG1028;

typedef struct ZAFO_DVR_CFG128 {
    uint32_t dwSize; /**< sizeof this record. */
    uint32_t dwField4;
    uint8_t byField8[12];
    uint32_t dwField20;
    uint8_t byField24[4];
    uint32_t dwField28[10];
} ZAFO_DVR_CFG128;

typedef struct ZAFO_DVR_CFG130_ENTRY {
    uint16_t wField0[4];
    uint8_t byField8[44];
} ZAFO_DVR_CFG130_ENTRY;

typedef struct ZAFO_DVR_CFG130 {
    uint32_t dwSize; /**< sizeof this record. */
    ZAFO_DVR_CFG130_ENTRY struEntry[4];
} ZAFO_DVR_CFG130;

typedef struct ZAFO_DVR_CFG1030 {
    uint32_t dwSize; /**< sizeof this record. */
    ZAFO_DVR_CFG130_ENTRY struEntry[8];
} ZAFO_DVR_CFG1030;

typedef struct ZAFO_DVR_CFG140 {
    uint32_t dwSize; /**< sizeof this record. */
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12[4];
    uint8_t byField28[4][16];
} ZAFO_DVR_CFG140;

typedef struct ZAFO_DVR_CFG1032 {
    uint32_t dwSize; /**< sizeof this record. */
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12[16];
    uint8_t byField76[16][16];
    uint8_t byReserved332[24];
} ZAFO_DVR_CFG1032;

typedef struct ZAFO_DVR_CFG294 {
    uint16_t wField0[6];
} ZAFO_DVR_CFG294;

typedef struct ZAFO_DVR_CFG1020 {
    uint32_t dwSize; /**< sizeof this record. */
    uint8_t byField4[32];
    uint8_t byField36[32];
    uint16_t wField68[32];
    uint8_t byField132;
    uint8_t byReserved133[15];
} ZAFO_DVR_CFG1020;

typedef struct ZAFO_DVR_CFG1050 {
    uint32_t dwSize; /**< sizeof this record. */
    uint8_t byField4[2560];
} ZAFO_DVR_CFG1050;

typedef struct ZAFO_DVR_CFG1052 {
    uint32_t dwSize; /**< sizeof this record. */
    uint8_t byField4[1280];
} ZAFO_DVR_CFG1052;

typedef struct ZAFO_DVR_CFG1054_ENTRY {
    uint32_t dwField0;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12;
    uint8_t byField16[3];
    uint8_t byReserved19;
    uint32_t dwField20;
    uint8_t byField24;
    uint8_t byReserved25[3];
    uint32_t dwField28;
    uint32_t dwField32;
    uint32_t dwField36;
    uint8_t byReserved40[104];
} ZAFO_DVR_CFG1054_ENTRY;

typedef struct ZAFO_DVR_CFG1054 {
    uint32_t dwSize; /**< sizeof this record. */
    uint32_t dwField4;
    ZAFO_DVR_CFG1054_ENTRY struEntry[33];
} ZAFO_DVR_CFG1054;

typedef struct ZAFO_DVR_CFG1056_ENTRY {
    uint32_t dwField0;
    uint8_t byFlag4[64];
    uint8_t byField68[8];
} ZAFO_DVR_CFG1056_ENTRY;

typedef struct ZAFO_DVR_CFG1056 {
    uint32_t dwSize; /**< sizeof this record. */
    uint32_t dwField4;
    ZAFO_DVR_CFG1056_ENTRY struEntry[16];
} ZAFO_DVR_CFG1056;

typedef struct ZAFO_DVR_CFG1058 {
    uint8_t byField0;
    uint8_t byReserved1[7];
} ZAFO_DVR_CFG1058;

typedef struct ZAFO_DVR_CFG3201 {
    uint8_t byField0[3];
    uint8_t byReserved3[5];
} ZAFO_DVR_CFG3201;

typedef struct ZAFO_DVR_CFG3203 {
    uint32_t dwSize; /**< sizeof this record. */
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byReserved6[6];
} ZAFO_DVR_CFG3203;

typedef struct ZAFO_DVR_CFG6118 {
    uint32_t dwSize; /**< sizeof this record. */
    uint8_t byField4;
    uint8_t byReserved5[31];
} ZAFO_DVR_CFG6118;

typedef struct ZAFO_DVR_CFG6120 {
    uint32_t dwSize; /**< sizeof this record. */
    uint8_t byField4[16];
    uint8_t byField20[96];
    uint8_t byReserved116[32];
} ZAFO_DVR_CFG6120;

typedef struct ZAFO_DVR_CFG6301 {
    uint16_t wLength;
    uint8_t byVersion;
    uint8_t byReserved3;
    uint32_t dwField4;
    uint8_t byReserved8[32];
} ZAFO_DVR_CFG6301;

#endif
