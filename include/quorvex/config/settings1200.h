/* Settings that are known by their numbers only: commands 1242 to 1287, and 11070. */
#ifndef QUORVEX_CONFIG_SETTINGS1200_H
#define QUORVEX_CONFIG_SETTINGS1200_H

#include <quorvex/shapes.h>

enum {
    ZAFO_CFG_GET_11070 = 11070, /**< ZAFO_DVR_CFG11070 */
    ZAFO_CFG_SET_11070 = 11071,
    ZAFO_CFG_GET_1242 = 1242, /**< ZAFO_DVR_CFG1242 */
    ZAFO_CFG_SET_1242 = 1243,
    ZAFO_CFG_GET_1244 = 1244, /**< ZAFO_DVR_CFG1242 */
    ZAFO_CFG_SET_1244 = 1245,
    ZAFO_CFG_GET_1246 = 1246, /**< ZAFO_DVR_CFG1242 */
    ZAFO_CFG_SET_1246 = 1247,
    ZAFO_CFG_GET_1248 = 1248, /**< ZAFO_DVR_CFG1242 */
    ZAFO_CFG_SET_1248 = 1249,
    ZAFO_CFG_GET_1250 = 1250, /**< ZAFO_DVR_CFG1242 */
    ZAFO_CFG_SET_1250 = 1251,
    ZAFO_CFG_GET_1252 = 1252, /**< ZAFO_DVR_CFG1252 */
    ZAFO_CFG_SET_1252 = 1253,
    ZAFO_CFG_GET_1254 = 1254, /**< ZAFO_DVR_CFG1254 */
    ZAFO_CFG_SET_1254 = 1255,
    ZAFO_CFG_GET_1256 = 1256, /**< ZAFO_DVR_CFG1256 */
    ZAFO_CFG_GET_1278 = 1278, /**< ZAFO_DVR_CFG1278 */
    ZAFO_CFG_SET_1278 = 1279,
    ZAFO_CFG_GET_1280 = 1280, /**< ZAFO_DVR_CFG1280 */
    ZAFO_CFG_SET_1280 = 1281,
    ZAFO_CFG_GET_1282 = 1282, /**< ZAFO_DVR_CFG1282 */
    ZAFO_CFG_SET_1282 = 1283,
    ZAFO_CFG_GET_1286 = 1286, /**< ZAFO_DVR_CFG1286 */
    ZAFO_CFG_SET_1286 = 1287
};

typedef struct ZAFO_DVR_CFG11070 {
    uint32_t dwSize;
    uint16_t wField4;
    uint8_t byField6;
    uint8_t byReserved7[69];
    ZAFO_DVR_IPADDR struAddress;
    uint8_t byField220[64];
} ZAFO_DVR_CFG11070;

typedef struct ZAFO_DVR_CFG1242 {
    uint32_t dwSize;
    uint8_t byField4[32];
    uint8_t byReserved36[240];
} ZAFO_DVR_CFG1242;

typedef struct ZAFO_DVR_CFG1252_ENTRY {
    uint8_t byField0[6];
    uint8_t byReserved6[2];
} ZAFO_DVR_CFG1252_ENTRY;

typedef struct ZAFO_DVR_CFG1252 {
    uint32_t dwSize;
    uint16_t wField4;
    uint8_t byField6;
    uint8_t byReserved7;
    ZAFO_DVR_CFG1252_ENTRY struEntry[8];
    uint8_t byReserved72[20];
} ZAFO_DVR_CFG1252;

typedef struct ZAFO_DVR_CFG1254_BLOCK {
    uint8_t byField0[8];
    ZAFO_DVR_IPADDR struAddress1;
    ZAFO_DVR_IPADDR struAddress2;
    uint32_t dwField296;
    uint16_t wField300;
    uint16_t wField302;
    uint8_t byField304[6];
    uint8_t byReserved310[2];
    ZAFO_DVR_IPADDR struAddress3;
    uint8_t byReserved456[20];
} ZAFO_DVR_CFG1254_BLOCK;

typedef struct ZAFO_DVR_CFG1254 {
    uint32_t dwSize;
    uint8_t byField4[2];
    uint8_t byReserved6[2];
    ZAFO_DVR_CFG1254_BLOCK struBlock[2];
    uint8_t byReserved960[40];
} ZAFO_DVR_CFG1254;

typedef struct ZAFO_DVR_CFG1256_ENTRY {
    ZAFO_DVR_IPADDR struAddress;
    uint32_t dwField144;
    uint8_t byReserved148[32];
} ZAFO_DVR_CFG1256_ENTRY;

typedef struct ZAFO_DVR_CFG1256 {
    uint32_t dwSize;
    uint16_t wField4;
    uint8_t byReserved6[2];
    ZAFO_DVR_CFG1256_ENTRY struEntry[128];
    uint8_t byReserved23048[32];
} ZAFO_DVR_CFG1256;

typedef struct ZAFO_DVR_CFG1278_BLOCK {
    uint8_t byField0;
    uint8_t byReserved1[7];
    uint32_t dwField8[4];
    uint8_t byField24;
    uint8_t byReserved25[23];
} ZAFO_DVR_CFG1278_BLOCK;

typedef struct ZAFO_DVR_CFG1278 {
    uint32_t dwSize;
    ZAFO_DVR_CFG1278_BLOCK struBlock[2];
    uint8_t byReserved100[60];
} ZAFO_DVR_CFG1278;

typedef struct ZAFO_DVR_CFG1280_BLOCK {
    uint8_t byField0[16];
    uint8_t byReserved16[20];
} ZAFO_DVR_CFG1280_BLOCK;

typedef struct ZAFO_DVR_CFG1280 {
    uint32_t dwSize;
    ZAFO_DVR_SHORT_PAIR struField4;
    uint32_t dwField8;
    uint8_t byReserved12[12];
    ZAFO_DVR_SHORT_PAIR struField24;
    uint32_t dwField28;
    ZAFO_DVR_CFG1280_BLOCK struField32[32];
    ZAFO_DVR_CFG1280_BLOCK struField1184[16];
    uint8_t byField1760;
    uint8_t byReserved1761[79];
} ZAFO_DVR_CFG1280;

typedef struct ZAFO_DVR_CFG1282_DAY {
    uint8_t byField0[2];
    uint8_t byReserved2[2];
} ZAFO_DVR_CFG1282_DAY;

typedef struct ZAFO_DVR_CFG1282_SEGMENT {
    uint8_t byField0[5];
    uint8_t byReserved5[3];
} ZAFO_DVR_CFG1282_SEGMENT;

typedef struct ZAFO_DVR_CFG1282 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    ZAFO_DVR_CFG1282_DAY struField8[7];
    ZAFO_DVR_CFG1282_SEGMENT struField36[7][8];
    uint8_t byField484[2];
    uint8_t byReserved486[2];
    ZAFO_DVR_CFG1282_SEGMENT struField488[8];
    uint32_t dwField552;
    uint8_t byReserved556[40];
} ZAFO_DVR_CFG1282;

typedef struct ZAFO_DVR_CFG1286 {
    uint32_t dwSize;
    uint16_t wField4;
    uint8_t byReserved6[146];
    uint32_t dwField152[6];
    uint8_t byReserved176[72];
} ZAFO_DVR_CFG1286;

#endif
