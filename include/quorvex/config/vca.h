/* The settings of a device's video analysis. */
#ifndef QUORVEX_CONFIG_VCA_H
#define QUORVEX_CONFIG_VCA_H

#include <quorvex/config/ipdevices.h>
#include <quorvex/config/vca_rules.h>
#include <quorvex/vca_alarms.h>

enum {
    ZAFO_CFG_GET_VCA_RULES = 153, /**< ZAFO_VCA_RULECFG */
    ZAFO_CFG_SET_VCA_RULES = 152,
    ZAFO_CFG_GET_160 = 161, /**< ZAFO_DVR_CFG160 */
    ZAFO_CFG_SET_160 = 160,
    ZAFO_CFG_GET_162 = 163, /**< ZAFO_DVR_CFG162 */
    ZAFO_CFG_SET_162 = 162,
    ZAFO_CFG_GET_164 = 165, /**< ZAFO_DVR_CFG164 */
    ZAFO_CFG_SET_164 = 164,
    ZAFO_CFG_GET_166 = 167, /**< ZAFO_DVR_CFG166 */
    ZAFO_CFG_SET_166 = 166,
    ZAFO_CFG_GET_168 = 169, /**< ZAFO_DVR_CFG168 */
    ZAFO_CFG_SET_168 = 168,
    ZAFO_CFG_GET_172 = 173, /**< ZAFO_DVR_CFG172 */
    ZAFO_CFG_SET_172 = 172,
    ZAFO_CFG_GET_174 = 175, /**< ZAFO_DVR_CFG174 */
    ZAFO_CFG_SET_174 = 174,
    ZAFO_CFG_GET_176 = 177, /**< ZAFO_DVR_CFG176 */
    ZAFO_CFG_SET_176 = 176,
    ZAFO_CFG_GET_178 = 179, /**< Has no record: always ZAFO_ERR_UNSUPPORTED. */
    ZAFO_CFG_SET_178 = 178,
    ZAFO_CFG_GET_180 = 181, /**< ZAFO_DVR_CFG180 */
    ZAFO_CFG_SET_180 = 180,
    ZAFO_CFG_GET_VCA_CALIBRATION = 183, /**< ZAFO_VCA_CALIBRATION_CFG */
    ZAFO_CFG_SET_VCA_CALIBRATION = 182,
    ZAFO_CFG_GET_184 = 185, /**< ZAFO_DVR_CFG184 */
    ZAFO_CFG_SET_184 = 184,
    ZAFO_CFG_GET_186 = 187, /**< ZAFO_DVR_CFG186 */
    ZAFO_CFG_SET_186 = 186,
    ZAFO_CFG_GET_VCA_RECT_PAIR = 195, /**< ZAFO_VCA_RECT_PAIR */
    ZAFO_CFG_SET_VCA_RECT_PAIR = 194,
    ZAFO_CFG_GET_196 = 197, /**< ZAFO_DVR_CFG196 */
    ZAFO_CFG_SET_196 = 196,
    ZAFO_CFG_GET_199 = 199, /**< ZAFO_DVR_CFG199 */
    ZAFO_CFG_GET_400 = 400, /**< ZAFO_VCA_REGION_LIST */
    ZAFO_CFG_SET_400 = 401,
    ZAFO_CFG_GET_402 = 402, /**< ZAFO_VCA_REGION_LIST */
    ZAFO_CFG_SET_402 = 403,
    ZAFO_CFG_GET_404 = 405, /**< ZAFO_DVR_CFG404 */
    ZAFO_CFG_SET_404 = 404,
    ZAFO_CFG_GET_406 = 407, /**< ZAFO_DVR_CFG406 */
    ZAFO_CFG_SET_406 = 406,
    ZAFO_CFG_GET_408 = 409, /**< ZAFO_DVR_CFG408 */
    ZAFO_CFG_SET_408 = 408,
    ZAFO_CFG_GET_420 = 421, /**< ZAFO_DVR_CFG420 */
    ZAFO_CFG_SET_420 = 420,
    ZAFO_CFG_GET_5001 = 5001, /**< ZAFO_DVR_CFG5001 */
    ZAFO_CFG_SET_5001 = 5002,
    ZAFO_CFG_GET_5005 = 5005, /**< ZAFO_DVR_CFG5005 */
    ZAFO_CFG_SET_5005 = 5006,
    ZAFO_CFG_GET_5007 = 5007, /**< ZAFO_DVR_CFG5007 */
    ZAFO_CFG_SET_5007 = 5008,
    ZAFO_CFG_GET_VCA_RULES_V41 = 5011, /**< ZAFO_VCA_RULECFG_V41 */
    ZAFO_CFG_SET_VCA_RULES_V41 = 5012,
    ZAFO_CFG_GET_5013 = 5013, /**< ZAFO_DVR_CFG5013 */
    ZAFO_CFG_SET_5013 = 5014,
    ZAFO_CFG_GET_5015 = 5015, /**< ZAFO_DVR_CFG5015 */
    ZAFO_CFG_SET_5015 = 5016,
    ZAFO_CFG_GET_5017 = 5017, /**< ZAFO_DVR_CFG5017 */
    ZAFO_CFG_SET_5017 = 5018,
    ZAFO_CFG_GET_5019 = 5019, /**< ZAFO_DVR_CFG5019 */
    ZAFO_CFG_SET_5019 = 5020,
    ZAFO_CFG_GET_5021 = 5021, /**< ZAFO_DVR_CFG5021 */
    ZAFO_CFG_GET_5025 = 5025, /**< ZAFO_DVR_CFG5025 */
    ZAFO_CFG_SET_5025 = 5026,
    ZAFO_CFG_GET_5076 = 5076 /**< ZAFO_DVR_ALARM_4500_INFO */
};

/** For ZAFO_DVR_GetDeviceConfig and ZAFO_DVR_SetDeviceConfig. */
enum {
    ZAFO_CFG_GET_VCA_CTRL_INFO = 5022, /**< ZAFO_VCA_CTRL_INFO by ZAFO_VCA_CTRL_INFO_COND */
    ZAFO_CFG_SET_VCA_CTRL_INFO = 5023,
    ZAFO_CFG_GET_5201 = 5201, /**< ZAFO_DVR_CFG5201 by a uint32_t channel */
    ZAFO_CFG_SET_5201 = 5202,
    ZAFO_CFG_GET_5203 = 5203, /**< ZAFO_VCA_REGION_LIST by ZAFO_VCA_LIST_COND */
    ZAFO_CFG_SET_5203 = 5204,
    ZAFO_CFG_GET_5205 = 5205, /**< ZAFO_VCA_CALIBRATION_CFG by ZAFO_VCA_LIST_COND */
    ZAFO_CFG_SET_5205 = 5206,
    ZAFO_CFG_GET_5207 = 5207, /**< ZAFO_VCA_REGION_LIST by ZAFO_VCA_LIST_COND */
    ZAFO_CFG_SET_5207 = 5208,
    ZAFO_CFG_GET_5209 = 5209, /**< ZAFO_DVR_CFG408 by ZAFO_VCA_LIST_COND */
    ZAFO_CFG_SET_5209 = 5210,
    ZAFO_CFG_GET_5211 = 5211, /**< ZAFO_DVR_CFG5013 by ZAFO_VCA_LIST_COND */
    ZAFO_CFG_SET_5211 = 5212,
    ZAFO_CFG_GET_5213 = 5213, /**< ZAFO_DVR_CFG5015 by ZAFO_VCA_LIST_COND */
    ZAFO_CFG_SET_5213 = 5214,
    ZAFO_CFG_GET_5215 = 5215, /**< ZAFO_DVR_CFG5215 by a uint32_t channel */
    ZAFO_CFG_SET_5215 = 5216,
    ZAFO_CFG_GET_5217 = 5217, /**< ZAFO_DVR_CFG5217 by a uint32_t channel */
    ZAFO_CFG_SET_5217 = 5218
};

enum { ZAFO_CONTROL_5024 = 5024 /**< ZAFO_DVR_CONTROL5024 */ };

typedef struct ZAFO_DVR_CFG160_ENTRY {
    ZAFO_VCA_POINT struPoint0;
    ZAFO_DVR_SHORT_RECT struField8;
    uint32_t dwField16;
    uint32_t dwField20;
} ZAFO_DVR_CFG160_ENTRY;

typedef struct ZAFO_DVR_CFG160 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byReserved7;
    uint8_t byField8;
    uint8_t byReserved9[3];
    ZAFO_DVR_CFG160_ENTRY struEntry[6];
} ZAFO_DVR_CFG160;

typedef struct ZAFO_DVR_CFG162_ENTRY {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byField2;
    uint8_t byField3;
    ZAFO_DVR_CFG186 struSource;
} ZAFO_DVR_CFG162_ENTRY;

typedef struct ZAFO_DVR_CFG162 {
    uint32_t dwSize;
    ZAFO_DVR_CFG162_ENTRY struEntry[7][4];
} ZAFO_DVR_CFG162;

typedef struct ZAFO_DVR_CFG164_ENTRY {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byField2;
    uint8_t byField3;
    uint8_t byField4;
    uint8_t byReserved5[3];
} ZAFO_DVR_CFG164_ENTRY;

typedef struct ZAFO_DVR_CFG164 {
    uint32_t dwSize;
    ZAFO_DVR_CFG164_ENTRY struEntry[16];
    uint8_t byReserved132[16];
} ZAFO_DVR_CFG164;

typedef struct ZAFO_DVR_CFG166_ENTRY {
    uint8_t byField0;
    uint8_t byReserved1[3];
    ZAFO_VCA_POLYGON struPolygon;
} ZAFO_DVR_CFG166_ENTRY;

typedef struct ZAFO_DVR_CFG166 {
    uint32_t dwSize;
    uint8_t byReserved4[4];
    ZAFO_DVR_CFG166_ENTRY struEntry[4];
} ZAFO_DVR_CFG166;

typedef struct ZAFO_DVR_CFG168 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    ZAFO_VCA_POLYGON struPolygon;
    uint8_t byReserved92[16];
} ZAFO_DVR_CFG168;

typedef struct ZAFO_DVR_CFG172 {
    uint32_t dwSize;
    ZAFO_DVR_CFG166 struEntry[28];
} ZAFO_DVR_CFG172;

typedef struct ZAFO_DVR_CFG174 {
    uint32_t dwSize;
    ZAFO_DVR_CFG168 struEntry[28];
} ZAFO_DVR_CFG174;

typedef struct ZAFO_DVR_CFG180_ENTRY {
    uint8_t byField0;
    uint8_t byReserved1;
    uint16_t wField2;
    uint8_t byReserved4[4];
} ZAFO_DVR_CFG180_ENTRY;

typedef struct ZAFO_DVR_CFG180 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    ZAFO_DVR_CFG180_ENTRY struEntry[10];
    uint8_t byReserved88[8];
} ZAFO_DVR_CFG180;

typedef struct ZAFO_DVR_CFG184 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[23];
    ZAFO_VCA_POLYGON struPolygon;
    ZAFO_VCA_POINT struPoint[2];
} ZAFO_DVR_CFG184;

/** An older device keeps only what ZAFO_DVR_CFG184 holds. */
typedef struct ZAFO_DVR_CFG5019 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[23];
    ZAFO_VCA_POLYGON struPolygon;
    ZAFO_VCA_POINT struPoint[2];
    uint8_t byField128[224];
    ZAFO_DVR_TIME_COMPACT struTime352;
    ZAFO_DVR_TIME_COMPACT struTime360;
    uint8_t byReserved368[100];
} ZAFO_DVR_CFG5019;

typedef struct ZAFO_DVR_CFG196 {
    uint32_t dwSize;
    uint16_t wField4;
    uint16_t wField6;
    uint8_t byField8;
    uint8_t byField9;
    uint8_t byField10;
    uint8_t byField11;
    uint8_t byField12;
    uint8_t byField13;
    uint8_t byField14;
    uint8_t byReserved15[9];
} ZAFO_DVR_CFG196;

typedef struct ZAFO_DVR_CFG199 {
    uint16_t wField0;
    uint8_t byReserved2[42];
} ZAFO_DVR_CFG199;

typedef struct ZAFO_VCA_ZONE {
    uint8_t byField0;
    uint8_t byReserved1[3];
    char sField4[32];
    uint32_t dwField36;
    ZAFO_VCA_RECT_PAIR struRectPair;
    ZAFO_VCA_POLYGON struPolygon;
    uint16_t wField160[10];
    uint8_t byField180;
    uint8_t byReserved181[23];
    ZAFO_DVR_TIME_SEGMENT struSegment[7][2];
    ZAFO_DVR_BIT_MASK96 struMask;
    uint8_t byFlag[64];
    uint8_t byReserved424[20];
} ZAFO_VCA_ZONE;

/** An older device keeps only each day's first two segments, and the first 64 flags. */
typedef struct ZAFO_VCA_ZONE_V41 {
    uint8_t byField0;
    uint8_t byReserved1[3];
    char sField4[32];
    uint32_t dwField36;
    ZAFO_VCA_RECT_PAIR struRectPair;
    ZAFO_VCA_POLYGON struPolygon;
    uint16_t wField160[10];
    uint8_t byField180;
    uint8_t byReserved181[23];
    ZAFO_DVR_TIME_SEGMENT struSegment[7][8];
    ZAFO_DVR_BIT_MASK96 struMask;
    uint8_t byFlag[128];
    uint8_t byReserved656[60];
} ZAFO_VCA_ZONE_V41;

typedef struct ZAFO_DVR_CFG404 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    ZAFO_DVR_SHORT_PAIR struField8;
    ZAFO_VCA_ZONE struZone[8];
    uint8_t byReserved3564[32];
} ZAFO_DVR_CFG404;

typedef struct ZAFO_DVR_CFG5013 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    ZAFO_DVR_SHORT_PAIR struField8;
    ZAFO_VCA_ZONE_V41 struZone[8];
    uint8_t byReserved5740[128];
} ZAFO_DVR_CFG5013;

typedef struct ZAFO_VCA_AREA {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byReserved2[2];
    uint32_t dwField4;
    ZAFO_VCA_RECT_PAIR struRectPair;
    ZAFO_VCA_POLYGON struPolygon;
    ZAFO_DVR_TIME_SEGMENT struSegment[7][2];
    ZAFO_DVR_BIT_MASK96 struMask;
    uint8_t byReserved284[20];
} ZAFO_VCA_AREA;

/** An older device keeps only each day's first two segments. */
typedef struct ZAFO_VCA_AREA_V41 {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byReserved2[2];
    uint32_t dwField4;
    ZAFO_VCA_RECT_PAIR struRectPair;
    ZAFO_VCA_POLYGON struPolygon;
    ZAFO_DVR_TIME_SEGMENT struSegment[7][8];
    ZAFO_DVR_BIT_MASK96 struMask;
    uint8_t byReserved452[60];
} ZAFO_VCA_AREA_V41;

typedef struct ZAFO_DVR_CFG406 {
    uint32_t dwSize;
    ZAFO_VCA_AREA struArea[8];
    uint8_t byReserved2436[40];
} ZAFO_DVR_CFG406;

typedef struct ZAFO_DVR_CFG5015 {
    uint32_t dwSize;
    ZAFO_VCA_AREA_V41 struArea[8];
    uint8_t byReserved4100[128];
} ZAFO_DVR_CFG5015;

typedef struct ZAFO_VCA_LINE_ENTRY {
    uint8_t byField0;
    uint8_t byReserved1[11];
    char sField12[32];
    ZAFO_VCA_LINE struLine;
    ZAFO_VCA_POLYGON struPolygon;
} ZAFO_VCA_LINE_ENTRY;

typedef struct ZAFO_DVR_CFG408 {
    uint32_t dwSize;
    ZAFO_VCA_LINE_ENTRY struEntry[8];
    uint8_t byReserved1156[40];
} ZAFO_DVR_CFG408;

typedef struct ZAFO_DVR_CFG420 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byField7;
    char sField8[32];
    ZAFO_VCA_POLYGON struPolygon;
    uint8_t byField124;
    uint8_t byField125;
    uint16_t wField126;
    ZAFO_DVR_SHORT_PAIR struField128;
    ZAFO_VCA_RECT_PAIR struRectPair;
    ZAFO_DVR_TIME_SEGMENT struSegment[7][2];
    ZAFO_DVR_BIT_MASK96 struMask;
    uint8_t byFlag[64];
    uint8_t byField388;
    uint8_t byReserved389[39];
} ZAFO_DVR_CFG420;

/** An older device keeps only what ZAFO_DVR_CFG420 holds. */
typedef struct ZAFO_DVR_CFG5017 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byField7;
    char sField8[32];
    ZAFO_VCA_POLYGON struPolygon;
    uint8_t byField124;
    uint8_t byField125;
    uint16_t wField126;
    ZAFO_DVR_SHORT_PAIR struField128;
    ZAFO_VCA_RECT_PAIR struRectPair;
    ZAFO_DVR_TIME_SEGMENT struSegment[7][8];
    ZAFO_DVR_BIT_MASK96 struMask;
    uint8_t byFlag[64];
    uint8_t byField556;
    uint8_t byReserved557;
    uint16_t wField558;
    uint8_t byField560;
    uint8_t byField561;
    uint8_t byField562;
    uint8_t byField563;
    uint8_t byReserved564[32];
} ZAFO_DVR_CFG5017;

typedef struct ZAFO_DVR_CFG5001_ENTRY {
    uint8_t byField0;
    uint8_t byReserved1[3];
    ZAFO_VCA_RECT_PAIR struRectPair;
    ZAFO_VCA_POLYGON struPolygon;
} ZAFO_DVR_CFG5001_ENTRY;

typedef struct ZAFO_DVR_CFG5001 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byField7;
    uint8_t byField8;
    uint8_t byField9;
    uint8_t byField10;
    uint8_t byField11;
    ZAFO_DVR_SHORT_PAIR struField12;
    ZAFO_DVR_CFG5001_ENTRY struEntry[8];
    uint8_t byReserved1008[100];
} ZAFO_DVR_CFG5001;

typedef struct ZAFO_DVR_CFG5005 {
    uint32_t dwSize;
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wField148;
    uint8_t byField150;
    uint8_t byReserved151;
    char sField152[32];
    uint8_t byField184[16];
    uint8_t byReserved200[60];
} ZAFO_DVR_CFG5005;

typedef struct ZAFO_DVR_CFG5007_ENTRY {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byField2;
    uint8_t byReserved3[5];
    uint32_t dwField8;
    uint32_t dwField12;
    uint8_t byReserved16[8];
} ZAFO_DVR_CFG5007_ENTRY;

typedef struct ZAFO_DVR_CFG5007 {
    uint32_t dwSize;
    ZAFO_DVR_CFG5007_ENTRY struEntry[33];
    uint8_t byReserved796[40];
} ZAFO_DVR_CFG5007;

typedef struct ZAFO_DVR_CFG5021 {
    uint32_t dwSize;
    uint16_t wField4;
    uint8_t byReserved6[62];
} ZAFO_DVR_CFG5021;

typedef struct ZAFO_DVR_CONTROL5024 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byReserved8[64];
} ZAFO_DVR_CONTROL5024;

typedef struct ZAFO_DVR_CFG5025 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    ZAFO_DVR_TIME_COMPACT struTime[7];
    uint8_t byReserved64[64];
} ZAFO_DVR_CFG5025;

typedef struct ZAFO_DVR_CFG5201_ENTRY {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byReserved2[2];
    uint32_t dwField4;
    char sField8[32];
    ZAFO_DVR_SHORT_RECT struField40;
    uint32_t dwField48;
    uint8_t byReserved52[24];
} ZAFO_DVR_CFG5201_ENTRY;

typedef struct ZAFO_DVR_CFG5201 {
    uint32_t dwSize;
    ZAFO_DVR_CFG5201_ENTRY struEntry[16];
    uint8_t byReserved1220[40];
} ZAFO_DVR_CFG5201;

typedef struct ZAFO_DVR_CFG5215_ENTRY {
    uint8_t byField0;
    uint8_t byReserved1[3];
    uint32_t dwField4;
    uint32_t dwField8;
    uint8_t byReserved12[16];
} ZAFO_DVR_CFG5215_ENTRY;

typedef struct ZAFO_DVR_CFG5215 {
    uint32_t dwSize;
    ZAFO_DVR_CFG5215_ENTRY struEntry[16];
    uint8_t byReserved452[64];
} ZAFO_DVR_CFG5215;

typedef struct ZAFO_DVR_CFG5217 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[23];
} ZAFO_DVR_CFG5217;

typedef struct ZAFO_VCA_LIST_COND {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint8_t byReserved12[48];
} ZAFO_VCA_LIST_COND;

typedef struct ZAFO_VCA_CTRL_INFO_COND {
    uint32_t dwSize;
    ZAFO_DVR_STREAM_INFO struStream;
    uint8_t byReserved76[64];
} ZAFO_VCA_CTRL_INFO_COND;

typedef struct ZAFO_VCA_CTRL_INFO {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byField7;
    uint8_t byField8;
    uint8_t byReserved9[83];
} ZAFO_VCA_CTRL_INFO;

typedef struct ZAFO_VCA_CALIBRATION_SAMPLE {
    uint8_t byField0;
    uint8_t byReserved1[3];
    ZAFO_VCA_POINT struPoint4;
    ZAFO_VCA_POINT struPoint12;
    float fField20;
} ZAFO_VCA_CALIBRATION_SAMPLE;

typedef struct ZAFO_VCA_CALIBRATION_FLAGS {
    uint8_t byFlag[3];
    uint8_t byReserved3[5];
    float fField8;
    float fField12;
    float fField16;
} ZAFO_VCA_CALIBRATION_FLAGS;

typedef struct ZAFO_VCA_CALIBRATION_TYPE1 {
    uint8_t byField0;
    uint8_t byReserved1[11];
    ZAFO_VCA_RECT struRect[6];
} ZAFO_VCA_CALIBRATION_TYPE1;

typedef struct ZAFO_VCA_CALIBRATION_TYPE2 {
    uint32_t dwSampleCount;
    ZAFO_VCA_CALIBRATION_SAMPLE struSample[8];
    ZAFO_VCA_CALIBRATION_FLAGS struFlags;
} ZAFO_VCA_CALIBRATION_TYPE2;

typedef struct ZAFO_VCA_CALIBRATION_RECT_SAMPLE {
    ZAFO_VCA_RECT struRect;
    ZAFO_VCA_CALIBRATION_SAMPLE struSample;
} ZAFO_VCA_CALIBRATION_RECT_SAMPLE;

typedef struct ZAFO_VCA_CALIBRATION_TYPE3 {
    uint32_t dwEntryCount;
    ZAFO_VCA_CALIBRATION_RECT_SAMPLE struEntry[5];
    ZAFO_VCA_CALIBRATION_FLAGS struFlags;
} ZAFO_VCA_CALIBRATION_TYPE3;

typedef struct ZAFO_VCA_CALIBRATION_TYPE4 {
    uint32_t dwField0;
    ZAFO_VCA_POINT struPoint[4];
    float fField36;
    float fField40;
} ZAFO_VCA_CALIBRATION_TYPE4;

/** byType chooses the member of uBody; any other type has none. */
typedef struct ZAFO_VCA_CALIBRATION_CFG {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byType;
    uint8_t byReserved6[2];
    union {
        ZAFO_VCA_CALIBRATION_TYPE1 struType1;
        ZAFO_VCA_CALIBRATION_TYPE2 struType2;
        ZAFO_VCA_CALIBRATION_TYPE3 struType3;
        ZAFO_VCA_CALIBRATION_TYPE4 struType4;
    } uBody;
    uint8_t byReserved232[28];
} ZAFO_VCA_CALIBRATION_CFG;

#endif
