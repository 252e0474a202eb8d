/* The settings of snapshot cameras. ccd.h has those of the sensor, and video_trigger.h the triggers. */
#ifndef QUORVEX_CONFIG_SNAP_H
#define QUORVEX_CONFIG_SNAP_H

#include <quorvex/config/continuous_shoot.h>
#include <quorvex/shapes.h>

enum {
    ZAFO_CFG_GET_134 = 134, /**< ZAFO_DVR_CFG134 */
    ZAFO_CFG_SET_134 = 135,
    ZAFO_CFG_GET_6103 = 6103, /**< ZAFO_DVR_CFG134 */
    ZAFO_CFG_SET_6103 = 6104,
    ZAFO_CFG_GET_1070 = 1070, /**< ZAFO_DVR_CFG1070; per channel */
    ZAFO_CFG_SET_1070 = 1071,
    ZAFO_CFG_GET_1072 = 1072, /**< ZAFO_DVR_CFG1072; per channel */
    ZAFO_CFG_SET_1072 = 1073,
    ZAFO_CFG_GET_1074 = 1074, /**< ZAFO_DVR_CFG1074; per channel */
    ZAFO_CFG_SET_1074 = 1075,
    ZAFO_CFG_GET_1076 = 1076, /**< ZAFO_DVR_CFG1076; per channel */
    ZAFO_CFG_SET_1076 = 1077,
    ZAFO_CFG_GET_1078 = 1078, /**< ZAFO_DVR_CFG1078; per channel */
    ZAFO_CFG_SET_1078 = 1079,
    ZAFO_CFG_GET_1080 = 1080, /**< ZAFO_DVR_CFG1080; per channel */
    ZAFO_CFG_SET_1080 = 1081,
    ZAFO_CFG_GET_CONTINUOUS_SHOOT = 1082, /**< ZAFO_DVR_CONTINUOUS_SHOOT; per channel */
    ZAFO_CFG_SET_CONTINUOUS_SHOOT = 1083,
    ZAFO_CFG_GET_1086 = 1086, /**< ZAFO_DVR_CFG1086; per channel */
    ZAFO_CFG_SET_1086 = 1087,
    ZAFO_CFG_GET_1088 = 1088, /**< ZAFO_DVR_CFG1088 */
    ZAFO_CFG_SET_1088 = 1089,
    ZAFO_CFG_GET_1090 = 1090, /**< ZAFO_DVR_CFG1090 */
    ZAFO_CFG_SET_1090 = 1091,
    ZAFO_CFG_GET_1092 = 1092, /**< ZAFO_DVR_CFG1092; per channel */
    ZAFO_CFG_SET_1092 = 1093,
    ZAFO_CFG_GET_1094 = 1094, /**< ZAFO_DVR_CFG1094 */
    ZAFO_CFG_SET_1094 = 1095,
    ZAFO_CFG_GET_1096 = 1096, /**< ZAFO_DVR_CFG1096 */
    ZAFO_CFG_GET_3005 = 3005, /**< ZAFO_DVR_CFG3005; per channel */
    ZAFO_CFG_SET_3005 = 3006,
    ZAFO_CFG_GET_3015 = 3015, /**< ZAFO_DVR_CFG3015 */
    ZAFO_CFG_SET_3015 = 3016,
    ZAFO_CFG_GET_3100 = 3100, /**< ZAFO_DVR_CFG3100 */
    ZAFO_CFG_SET_3100 = 3101
};

typedef struct ZAFO_DVR_CFG134 {
    uint32_t dwSize;
    uint32_t dwField4;
    char sIPv4[16];
    uint32_t dwField24;
    uint8_t byField28[32];
    uint8_t byField60[16];
    uint32_t dwField76;
    uint16_t wField80;
    uint16_t wField82;
    uint8_t byField84;
    uint8_t byReserved85[23];
} ZAFO_DVR_CFG134;

typedef struct ZAFO_DVR_CFG1070 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
} ZAFO_DVR_CFG1070;

typedef struct ZAFO_DVR_CFG1072 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint16_t wField6;
    uint32_t dwField8;
    uint32_t dwField12;
    uint8_t byField16;
    uint8_t byField17;
    uint8_t byReserved18[2];
} ZAFO_DVR_CFG1072;

typedef struct ZAFO_DVR_CFG1074 {
    uint32_t dwSize;
    uint8_t byField4[10];
    uint8_t byReserved14[2];
} ZAFO_DVR_CFG1074;

typedef struct ZAFO_DVR_CFG1076 {
    uint32_t dwSize;
    uint8_t byField4[6];
    uint8_t byReserved10[2];
    uint16_t wField12[8];
    uint8_t byField28;
    uint8_t byField29;
    uint8_t byField30;
    uint8_t byField31;
    uint8_t byReserved32[32];
} ZAFO_DVR_CFG1076;

typedef struct ZAFO_DVR_CFG1078 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byField7;
    uint32_t dwField8;
    uint8_t byField12;
    uint8_t byField13;
    uint8_t byField14;
    uint8_t byField15;
    uint16_t wField16[8];
    uint8_t byReserved32[32];
} ZAFO_DVR_CFG1078;

typedef struct ZAFO_DVR_CFG1080 {
    uint32_t dwSize;
    uint8_t byField4[17];
    uint8_t byReserved21[3];
    uint8_t byField24[76];
    uint8_t byReserved100[52];
} ZAFO_DVR_CFG1080;

typedef struct ZAFO_DVR_CFG1086 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[2];
    uint8_t byField7;
    uint16_t wField8;
    uint16_t wField10;
    uint8_t byField12[6];
    uint16_t wField18;
    uint8_t byReserved20[56];
} ZAFO_DVR_CFG1086;

typedef struct ZAFO_DVR_CFG1088 {
    uint32_t dwSize;
    uint32_t dwField4[7];
    uint8_t byField32;
    uint8_t byField33;
    uint8_t byField34;
    uint8_t byReserved35;
    uint16_t wField36;
    uint16_t wField38;
    uint8_t byReserved40[124];
} ZAFO_DVR_CFG1088;

typedef struct ZAFO_DVR_CFG1090 {
    uint32_t dwSize;
    uint16_t wField4[130];
    uint8_t byField264[17];
    uint8_t byReserved281;
    uint16_t wField282;
    uint8_t byReserved284[12];
    uint8_t byField296;
    uint8_t byField297;
    uint16_t wField298;
    uint32_t dwField300;
    uint32_t dwField304;
    uint8_t byField308;
    uint8_t byField309;
    uint16_t wField310;
    uint32_t dwField312[226];
} ZAFO_DVR_CFG1090;

typedef struct ZAFO_DVR_CFG1092 {
    uint32_t dwSize;
    uint8_t byField4[6];
    uint16_t wField10;
    uint8_t byField12;
    uint8_t byReserved13;
    uint16_t wField14;
    ZAFO_VCA_RECT struRect[5];
    uint32_t dwField96;
    uint8_t byField100;
    uint8_t byField101;
    uint8_t byField102;
    uint8_t byField103;
    uint8_t byReserved104[68];
} ZAFO_DVR_CFG1092;

typedef struct ZAFO_DVR_CFG1094 {
    uint32_t dwSize;
    uint8_t byField4[6];
    uint16_t wField10;
    uint8_t byField12;
    uint8_t byReserved13[19];
} ZAFO_DVR_CFG1094;

/** byField2378 has one byte for each address of struField872. */
typedef struct ZAFO_DVR_CFG1096 {
    uint32_t dwSize;
    uint16_t wField4;
    uint16_t wField6;
    ZAFO_DVR_IPADDR struField8[6];
    ZAFO_DVR_IPADDR struField872[10];
    uint32_t dwField2312;
    uint8_t byField2316;
    uint8_t byField2317;
    uint8_t byField2318;
    uint8_t byField2319;
    uint32_t dwField2320;
    uint32_t dwField2324;
    uint8_t byField2328[16][3];
    uint8_t byField2376;
    uint8_t byField2377;
    uint8_t byField2378[10];
    uint8_t byReserved2388[116];
} ZAFO_DVR_CFG1096;

typedef struct ZAFO_DVR_CFG3005 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byReserved7;
    uint32_t dwField8;
    uint16_t wField12;
    uint8_t byField14[10];
    uint8_t byReserved24[8];
} ZAFO_DVR_CFG3005;

typedef struct ZAFO_DVR_CFG3015 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byField7;
    uint8_t byReserved8[28];
} ZAFO_DVR_CFG3015;

typedef struct ZAFO_DVR_CFG3100 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12;
    ZAFO_VCA_RECT struRect[6];
    uint8_t byReserved112[32];
} ZAFO_DVR_CFG3100;

#endif
