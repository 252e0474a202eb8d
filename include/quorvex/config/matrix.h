/* The settings and remote controls of matrix switchers and their boards. */
#ifndef QUORVEX_CONFIG_MATRIX_H
#define QUORVEX_CONFIG_MATRIX_H

#include <quorvex/config/network.h>
#include <quorvex/shapes.h>

enum {
    ZAFO_CFG_GET_MATRIX_NETWORK = 1110, /**< ZAFO_DVR_MATRIX_NET_CFG */
    ZAFO_CFG_SET_MATRIX_NETWORK = 1111,
    ZAFO_CFG_GET_1130 = 1130, /**< ZAFO_DVR_CFG1130 */
    ZAFO_CFG_SET_1131 = 1131,
    ZAFO_CFG_GET_1140 = 1140, /**< ZAFO_DVR_CFG1140, by channel. */
    ZAFO_CFG_SET_1141 = 1141,
    ZAFO_CFG_GET_1151 = 1151, /**< ZAFO_DVR_CFG1151, by channel. */
    ZAFO_CFG_SET_1152 = 1152,
    ZAFO_CFG_SET_1202 = 1202, /**< ZAFO_DVR_CFG1202, by channel. */
    ZAFO_CFG_GET_1300 = 1300, /**< ZAFO_DVR_CFG1300, by channel. */
    ZAFO_CFG_SET_1301 = 1301,
    ZAFO_CFG_GET_1302 = 1302, /**< A uint32_t. */
    ZAFO_CFG_SET_1303 = 1303,
    ZAFO_CFG_GET_1304 = 1304, /**< ZAFO_DVR_CFG1304, by channel. */
    ZAFO_CFG_SET_1305 = 1305,
    ZAFO_CFG_GET_1306 = 1306, /**< ZAFO_DVR_CFG1306 */
    ZAFO_CFG_SET_1307 = 1307,
    ZAFO_CFG_SET_1321 = 1321, /**< ZAFO_DVR_CFG1322, by channel. */
    ZAFO_CFG_GET_1322 = 1322,
    ZAFO_CFG_GET_1501 = 1501, /**< ZAFO_DVR_CFG1501 */
    ZAFO_CFG_SET_1502 = 1502,
    ZAFO_CFG_GET_1503 = 1503, /**< ZAFO_DVR_CFG1503, by channel. */
    ZAFO_CFG_GET_1511 = 1511, /**< ZAFO_DVR_CFG1511, by channel. */
    ZAFO_CFG_SET_1512 = 1512,
    ZAFO_CFG_GET_1713 = 1713, /**< Batch: ZAFO_DVR_CFG1713 for each uint32_t item number. */
    ZAFO_CFG_GET_1714 = 1714, /**< ZAFO_DVR_CFG1714, by channel. */
    ZAFO_CFG_GET_1715 = 1715, /**< ZAFO_DVR_CFG1714, by channel. */
    ZAFO_CFG_GET_1716 = 1716  /**< Batch: ZAFO_DVR_CFG1716 for each uint32_t item number. */
};

enum { ZAFO_CONTROL_1320 = 1320 /**< ZAFO_DVR_CONTROL1320 */ };

typedef struct ZAFO_DVR_MATRIX_NET_CFG {
    uint32_t dwSize;
    ZAFO_DVR_NET_CFG struNetwork[2]; /**< A set does not look at their dwSize. */
    uint8_t byField3916[64];
} ZAFO_DVR_MATRIX_NET_CFG;

typedef struct ZAFO_DVR_CFG1130_GROUP {
    ZAFO_DVR_BIT_MASK96 struMask;
    uint8_t byField100[224];
    uint8_t byField324[32];
} ZAFO_DVR_CFG1130_GROUP;

typedef struct ZAFO_DVR_CFG1130 {
    uint32_t dwSize;
    uint8_t byField4[4];
    uint32_t dwField8;
    uint32_t dwField12;
    ZAFO_DVR_CFG1130_GROUP struField16;
    uint8_t byField372[4];
    ZAFO_DVR_CFG1130_GROUP struField376;
    ZAFO_DVR_BIT_MASK96 struField732[16];
    uint8_t byField2332[32];
} ZAFO_DVR_CFG1130;

typedef struct ZAFO_DVR_CFG1140 {
    uint32_t dwSize;
    uint8_t byField4[8];
    uint32_t dwField12;
    uint8_t byField16[1216];
} ZAFO_DVR_CFG1140;

typedef struct ZAFO_DVR_CFG1151 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wField152;
    uint16_t wField154;
    uint8_t byField156[32];
    uint8_t byField188[32];
    uint8_t byReserved220[32];
} ZAFO_DVR_CFG1151;

typedef struct ZAFO_DVR_CFG1202 {
    uint32_t dwSize;
    uint8_t byField4[4];
    uint16_t wField8[6];
    uint8_t byField20[20];
} ZAFO_DVR_CFG1202;

typedef struct ZAFO_DVR_CFG1300 {
    uint32_t dwSize;
    uint16_t wField4;
    uint16_t wField6;
    uint8_t byField8[4];
    uint16_t wField12;
    uint16_t wField14;
    uint8_t byField16[20];
} ZAFO_DVR_CFG1300;

typedef struct ZAFO_DVR_CFG1304 {
    uint32_t dwSize;
    uint8_t byField4[32];
} ZAFO_DVR_CFG1304;

typedef struct ZAFO_DVR_CFG1306 {
    uint32_t dwSize;
    uint8_t byField4[40];
} ZAFO_DVR_CFG1306;

typedef struct ZAFO_DVR_CFG1322 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    uint32_t dwField8;
    uint32_t dwField12;
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wField160;
    uint8_t byReserved162[14];
} ZAFO_DVR_CFG1322;

/** Travels as it stands, without a size word. */
typedef struct ZAFO_DVR_CFG1501 {
    uint8_t byField0[36];
} ZAFO_DVR_CFG1501;

typedef struct ZAFO_DVR_CFG1503 {
    uint32_t dwSize;
    ZAFO_DVR_CFG1202 struEntry[32];
    uint8_t byField1284[24];
} ZAFO_DVR_CFG1503;

typedef struct ZAFO_DVR_CFG1511 {
    uint32_t dwSize;
    uint8_t byField4[24];
} ZAFO_DVR_CFG1511;

typedef struct ZAFO_DVR_CFG1713 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint16_t wField8;
    uint8_t byField10;
    uint8_t byReserved11;
    uint8_t byField12[256];
    uint8_t byReserved268[64];
} ZAFO_DVR_CFG1713;

typedef struct ZAFO_DVR_CFG1714 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byReserved8[64];
} ZAFO_DVR_CFG1714;

typedef struct ZAFO_DVR_CFG1716 {
    uint32_t dwSize;
    uint32_t dwField4[3];
    uint8_t byReserved16[64];
} ZAFO_DVR_CFG1716;

typedef struct ZAFO_DVR_CONTROL1320 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6[18];
} ZAFO_DVR_CONTROL1320;

#endif
