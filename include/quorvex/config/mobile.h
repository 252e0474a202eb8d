/* The settings of devices on a mobile network. */
#ifndef QUORVEX_CONFIG_MOBILE_H
#define QUORVEX_CONFIG_MOBILE_H

#include <quorvex/types.h>

enum {
    ZAFO_CFG_GET_1145 = 1145, /**< ZAFO_DVR_CFG1145 */
    ZAFO_CFG_SET_1146 = 1146,
    ZAFO_CFG_GET_1147 = 1147, /**< ZAFO_DVR_CFG1147; a batch call, by one uint32_t. */
    ZAFO_CFG_GET_1170 = 1170, /**< ZAFO_DVR_CFG1170 */
    ZAFO_CFG_SET_1171 = 1171,
    ZAFO_CFG_GET_1172 = 1172, /**< ZAFO_DVR_CFG1172 */
    ZAFO_CFG_GET_1173 = 1173, /**< ZAFO_DVR_CFG1173 */
    ZAFO_CFG_SET_1174 = 1174,
    ZAFO_CFG_GET_1175 = 1175, /**< ZAFO_DVR_CFG1175 */
    ZAFO_CFG_SET_1176 = 1176, /**< ZAFO_DVR_CFG1176 */
    ZAFO_CFG_GET_8000 = 8000, /**< ZAFO_DVR_CFG8000 */
    ZAFO_CFG_SET_8001 = 8001,
    ZAFO_CFG_GET_8002 = 8002, /**< ZAFO_DVR_CFG8002 */
    ZAFO_CFG_SET_8003 = 8003,
    ZAFO_CFG_GET_8004 = 8004, /**< ZAFO_DVR_CFG8004 */
    ZAFO_CFG_SET_8005 = 8005,
    ZAFO_CFG_GET_8006 = 8006, /**< ZAFO_DVR_CFG8006 */
    ZAFO_CFG_SET_8007 = 8007,
    ZAFO_CFG_GET_8008 = 8008, /**< ZAFO_DVR_CFG8008 */
    ZAFO_CFG_SET_8009 = 8009,
    ZAFO_CFG_GET_8010 = 8010, /**< ZAFO_DVR_CFG8010 */
    ZAFO_CFG_SET_8011 = 8011,
    ZAFO_CFG_GET_8012 = 8012, /**< ZAFO_DVR_CFG8012 */
    ZAFO_CFG_SET_8013 = 8013,
    ZAFO_CFG_GET_8014 = 8014, /**< ZAFO_DVR_CFG8014 */
    ZAFO_CFG_SET_8015 = 8015
};

typedef struct ZAFO_DVR_CFG1145 {
    uint32_t dwSize;
    uint8_t byField4[4];
    ZAFO_DVR_IPADDR struAddress8;
    uint16_t wField152;
    uint16_t wField154;
    uint8_t byField156[32];
    uint8_t byField188[16];
    uint32_t dwField204;
    uint32_t dwField208;
    ZAFO_DVR_IPADDR struAddress212;
    uint16_t wField356;
    uint16_t wField358;
    uint8_t byField360[32];
    uint8_t byField392[64];
} ZAFO_DVR_CFG1145;

typedef struct ZAFO_DVR_CFG1147 {
    uint32_t dwSize;
    uint8_t byField4[64];
} ZAFO_DVR_CFG1147;

typedef struct ZAFO_DVR_CFG1170 {
    uint32_t dwSize;
    ZAFO_DVR_IPADDR struAddress4;
    uint16_t wField148;
    uint8_t byReserved150[2];
    uint8_t byField152[32];
    uint8_t byField184[16];
    ZAFO_DVR_IPADDR struAddress200;
    uint16_t wField344;
    uint16_t wField346;
    uint8_t byReserved348[12];
} ZAFO_DVR_CFG1170;

typedef struct ZAFO_DVR_CFG1172 {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byField2[6];
    uint32_t dwField8;
    uint32_t dwField12;
    ZAFO_DVR_IPADDR struAddress16;
    ZAFO_DVR_IPADDR struAddress160;
    ZAFO_DVR_IPADDR struAddress304;
    ZAFO_DVR_IPADDR struAddress448;
    uint8_t byField592[16];
} ZAFO_DVR_CFG1172;

typedef struct ZAFO_DVR_CFG1173_ENTRY {
    uint8_t byField0[32];
    uint8_t byField32[32]; /**< Flags, each 0 or 1. */
    uint8_t byField64[32]; /**< Flags, each 0 or 1. */
    uint8_t byReserved96[128];
} ZAFO_DVR_CFG1173_ENTRY;

typedef struct ZAFO_DVR_CFG1173 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5[7];
    ZAFO_DVR_CFG1173_ENTRY struEntry[8];
    uint8_t byField1804[32];
} ZAFO_DVR_CFG1173;

typedef struct ZAFO_DVR_CFG1175 {
    uint32_t dwSize;
    uint8_t byField4[4];
    uint32_t dwField8;
} ZAFO_DVR_CFG1175;

typedef struct ZAFO_DVR_CFG1176 {
    uint32_t dwSize;
    uint8_t byField4[44];
} ZAFO_DVR_CFG1176;

typedef struct ZAFO_DVR_CFG8000 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byField8[96];
} ZAFO_DVR_CFG8000;

typedef struct ZAFO_DVR_CFG8002 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5[3];
    uint8_t byField8[64]; /**< Flags, each 0 or 1. */
    uint8_t byField72[64];
    uint8_t byField136[64];
    uint8_t byField200[512];
    uint8_t byField712[36];
} ZAFO_DVR_CFG8002;

typedef struct ZAFO_DVR_CFG8004 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byField7;
    uint32_t dwField8;
    uint8_t byField12;
    uint8_t byField13[5];
    uint16_t wField18;
    uint8_t byField20[64]; /**< Flags, each 0 or 1. */
    uint32_t dwField84;
    uint32_t dwField88;
    uint8_t byField92[96]; /**< Flags, each 0 or 1. */
    uint8_t byField188[36];
} ZAFO_DVR_CFG8004;

typedef struct ZAFO_DVR_CFG8006 {
    uint32_t dwSize;
    uint8_t byField4[16];
    uint8_t byField20[64]; /**< Flags, each 0 or 1. */
    uint8_t byField84[32];
} ZAFO_DVR_CFG8006;

typedef struct ZAFO_DVR_CFG8008 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12;
    uint32_t dwField16;
    uint8_t byField20;
    uint8_t byField21[2];
    uint8_t byField23;
    uint32_t dwField24;
    uint8_t byField28[96]; /**< Flags, each 0 or 1. */
    uint8_t byField124[24];
} ZAFO_DVR_CFG8008;

typedef struct ZAFO_DVR_CFG8010 {
    uint32_t dwSize;
    ZAFO_DVR_IPADDR struAddress4;
    uint8_t byReserved148[64];
} ZAFO_DVR_CFG8010;

typedef struct ZAFO_DVR_CFG8012 {
    uint32_t dwSize;
    uint8_t byField4[16];
} ZAFO_DVR_CFG8012;

typedef struct ZAFO_DVR_CFG8014 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6[6];
    uint32_t dwField12;
    uint32_t dwField16;
    uint8_t byField20;
    uint8_t byField21;
    uint8_t byReserved22[6];
    ZAFO_DVR_IPADDR struAddress28;
    uint8_t byField172[4];
    ZAFO_DVR_IPADDR struAddress176;
    uint16_t wField320;
    uint8_t byField322[16];
    uint8_t byReserved338[2];
} ZAFO_DVR_CFG8014;

#endif
