/* What makes a snapshot camera take a picture, lane by lane. Each byFlag is 0 or 1. */
#ifndef QUORVEX_CONFIG_VIDEO_TRIGGER_H
#define QUORVEX_CONFIG_VIDEO_TRIGGER_H

#include <quorvex/shapes.h>

enum {
    ZAFO_CFG_GET_TRIGGER = 3003, /**< ZAFO_DVR_TRIGGER_CFG; per channel */
    ZAFO_CFG_SET_TRIGGER = 3004,
    ZAFO_CFG_GET_3013 = 3013 /**< ZAFO_DVR_TRIGGER; per channel */
};

/** For ZAFO_DVR_GetDeviceConfig and ZAFO_DVR_SetDeviceConfig. */
enum {
    ZAFO_CFG_GET_VIDEO_TRIGGER = 3017, /**< ZAFO_DVR_VIDEO_TRIGGER_PARAM by ZAFO_DVR_VIDEO_TRIGGER_COND */
    ZAFO_CFG_SET_VIDEO_TRIGGER = 3018
};

enum {
    ZAFO_TRIGGER_MODE_1 = 1,
    ZAFO_TRIGGER_MODE_2 = 2,
    ZAFO_TRIGGER_MODE_4 = 4,
    ZAFO_TRIGGER_MODE_8 = 8,
    ZAFO_TRIGGER_MODE_16 = 16,
    ZAFO_TRIGGER_MODE_32 = 32,
    ZAFO_TRIGGER_MODE_256 = 256,
    ZAFO_TRIGGER_MODE_512 = 512,
    ZAFO_TRIGGER_MODE_65536 = 65536
};

enum { ZAFO_TRIGGER_REGION_POLYGON = 1 };

#define ZAFO_VIDEO_TRIGGER_VERSION 0x20000u

typedef struct ZAFO_DVR_TRIGGER_HEADER {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byField2;
    uint8_t byField3;
    uint32_t dwField4;
    uint8_t byField8;
    uint8_t byReserved9[31];
} ZAFO_DVR_TRIGGER_HEADER;

/** All twenty points travel, whatever the count says. */
typedef struct ZAFO_DVR_TRIGGER_POLYGON {
    uint32_t dwPointCount;
    ZAFO_VCA_POINT struPoint[20];
} ZAFO_DVR_TRIGGER_POLYGON;

/** struPolygon for ZAFO_TRIGGER_REGION_POLYGON, and struRect for any other kind. */
typedef union ZAFO_DVR_TRIGGER_OUTLINE {
    uint8_t byReserved0[164];
    ZAFO_DVR_TRIGGER_POLYGON struPolygon;
    ZAFO_VCA_RECT struRect;
} ZAFO_DVR_TRIGGER_OUTLINE;

typedef struct ZAFO_DVR_TRIGGER_REGION {
    uint8_t byKind;
    uint8_t byReserved1[3];
    ZAFO_DVR_TRIGGER_OUTLINE uOutline;
    uint8_t byReserved168[16];
} ZAFO_DVR_TRIGGER_REGION;

typedef struct ZAFO_DVR_TRIGGER_LINE {
    ZAFO_VCA_LINE struLine;
    uint8_t byField16;
    uint8_t byReserved17[7];
} ZAFO_DVR_TRIGGER_LINE;

typedef struct ZAFO_DVR_TRIGGER_FOUR_VALUES {
    uint8_t byField0;
    uint8_t byReserved1[3];
    uint16_t wField4;
    uint16_t wField6;
    uint16_t wField8;
    uint16_t wField10;
} ZAFO_DVR_TRIGGER_FOUR_VALUES;

typedef struct ZAFO_DVR_TRIGGER_SPEED {
    uint8_t byField0;
    uint8_t byField1;
    uint16_t wField2;
    uint16_t wField4;
    uint8_t byReserved6[2];
    float fField8;
    uint32_t dwField12;
} ZAFO_DVR_TRIGGER_SPEED;

typedef struct ZAFO_DVR_TRIGGER_SMALL_BLOCK {
    uint8_t byField0;
    uint8_t byField1;
    uint16_t wField2;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byReserved7;
} ZAFO_DVR_TRIGGER_SMALL_BLOCK;

typedef struct ZAFO_DVR_TRIGGER_LANE1 {
    uint8_t byField0[7];
    uint8_t byReserved7;
    uint32_t dwField8;
    uint8_t byField12[6];
    uint8_t byReserved18;
    uint8_t byField19;
    uint16_t wField20[4];
    uint16_t wField28[4];
    uint8_t byFlag[4];
    uint8_t byField40;
    uint8_t byField41;
    uint8_t byReserved42[2];
    ZAFO_DVR_TRIGGER_REGION struRegion[2];
    uint8_t byReserved412[32];
} ZAFO_DVR_TRIGGER_LANE1;

typedef struct ZAFO_DVR_TRIGGER_LANE2 {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byField2;
    uint8_t byReserved3;
    ZAFO_DVR_TRIGGER_FOUR_VALUES struValues;
    uint8_t byReserved16[8];
    uint8_t byFlag[4];
    uint8_t byField28;
    uint8_t byReserved29[3];
    ZAFO_DVR_TRIGGER_REGION struRegion[2];
    uint8_t byReserved400[32];
} ZAFO_DVR_TRIGGER_LANE2;

typedef struct ZAFO_DVR_TRIGGER_LANE4 {
    uint8_t byField0;
    uint8_t byField1;
    uint16_t wField2;
    uint16_t wField4;
    uint8_t byField6[6];
    ZAFO_DVR_TRIGGER_FOUR_VALUES struValues;
    uint8_t byReserved24[8];
    uint8_t byFlag[4];
    uint8_t byField36;
    uint8_t byField37;
    uint8_t byField38;
    uint8_t byReserved39;
    ZAFO_DVR_TRIGGER_REGION struRegion[2];
    uint8_t byField408;
    uint8_t byReserved409[15];
} ZAFO_DVR_TRIGGER_LANE4;

typedef struct ZAFO_DVR_TRIGGER_LANE16_INNER {
    uint8_t byField0[7];
    uint8_t byReserved7;
    ZAFO_DVR_TRIGGER_FOUR_VALUES struValues;
    uint8_t byReserved20[8];
    uint8_t byFlag[4];
    uint8_t byField32;
    uint8_t byReserved33[3];
    ZAFO_DVR_TRIGGER_REGION struRegion[2];
    ZAFO_VCA_POINT struPoint[2];
} ZAFO_DVR_TRIGGER_LANE16_INNER;

typedef struct ZAFO_DVR_TRIGGER_LANE16 {
    ZAFO_VCA_RECT struRect;
    uint8_t byField16;
    uint8_t byField17;
    uint8_t byReserved18[6];
    uint8_t byField24;
    uint8_t byReserved25[3];
    ZAFO_DVR_TRIGGER_LANE16_INNER struInner;
    uint8_t byReserved448[32];
} ZAFO_DVR_TRIGGER_LANE16;

typedef struct ZAFO_DVR_TRIGGER_LANE32 {
    uint8_t byField0[9];
    uint8_t byReserved9[3];
    uint32_t dwField12;
    uint8_t byField16;
    uint8_t byReserved17[3];
    uint16_t wField20;
    uint16_t wField22;
    uint16_t wField24;
    uint16_t wField26;
    uint8_t byReserved28[8];
    ZAFO_DVR_TRIGGER_SPEED struSpeed;
    uint8_t byReserved52[8];
    uint8_t byField60;
    uint8_t byField61;
    uint8_t byReserved62[34];
    ZAFO_DVR_TRIGGER_LINE struLine[2];
    ZAFO_DVR_TRIGGER_POLYGON struPolygon[2];
    uint8_t byReserved472[124];
} ZAFO_DVR_TRIGGER_LANE32;

typedef struct ZAFO_DVR_TRIGGER_LANE256 {
    uint8_t byField0[13];
    uint8_t byReserved13[2];
    uint8_t byField15;
    uint16_t wField16[4];
    uint16_t wField24[4];
    uint8_t byFlag[4];
    uint8_t byField36;
    uint8_t byReserved37[3];
    ZAFO_DVR_TRIGGER_REGION struRegion[2];
    uint8_t byReserved408[32];
} ZAFO_DVR_TRIGGER_LANE256;

typedef struct ZAFO_DVR_TRIGGER_LANE512 {
    uint8_t byField0;
    uint8_t byField1;
    uint16_t wField2;
    uint8_t byField4[8];
    ZAFO_DVR_TRIGGER_SMALL_BLOCK struBlock;
    uint8_t byReserved20[8];
    uint8_t byFlag[4];
    uint8_t byField32;
    uint8_t byField33;
    uint8_t byReserved34[2];
    ZAFO_DVR_TRIGGER_REGION struRegion[2];
    uint8_t byField404;
    uint8_t byField405;
    uint8_t byField406;
    uint8_t byField407;
    uint8_t byReserved408[12];
} ZAFO_DVR_TRIGGER_LANE512;

typedef struct ZAFO_DVR_TRIGGER_MODE1 {
    ZAFO_DVR_TRIGGER_HEADER struHeader;
    ZAFO_DVR_TRIGGER_LANE1 struLane[4];
} ZAFO_DVR_TRIGGER_MODE1;

typedef struct ZAFO_DVR_TRIGGER_MODE2 {
    ZAFO_DVR_TRIGGER_HEADER struHeader;
    ZAFO_DVR_TRIGGER_LANE2 struLane[8];
} ZAFO_DVR_TRIGGER_MODE2;

typedef struct ZAFO_DVR_TRIGGER_MODE4 {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byField2;
    uint8_t byReserved3;
    ZAFO_DVR_TRIGGER_HEADER struHeader;
    ZAFO_DVR_TRIGGER_LANE4 struLane[6];
} ZAFO_DVR_TRIGGER_MODE4;

typedef struct ZAFO_DVR_TRIGGER_MODE8 {
    uint8_t byField0;
    uint8_t byReserved1[3];
    ZAFO_DVR_TRIGGER_HEADER struHeader;
    ZAFO_DVR_TRIGGER_LANE4 struLane[6];
    ZAFO_DVR_TRIGGER_SPEED struSpeed;
} ZAFO_DVR_TRIGGER_MODE8;

typedef struct ZAFO_DVR_TRIGGER_MODE16 {
    uint8_t byField0[10];
    uint8_t byReserved10[2];
    uint16_t wField12;
    uint16_t wField14;
    uint32_t dwField16;
    uint32_t dwField20;
    uint32_t dwField24;
    uint32_t dwField28;
    uint8_t byField32;
    uint8_t byField33;
    uint8_t byField34;
    uint8_t byField35;
    uint32_t dwField36;
    uint32_t dwField40;
    uint32_t dwField44;
    uint32_t dwField48;
    ZAFO_DVR_TRIGGER_HEADER struHeader;
    ZAFO_DVR_TRIGGER_LANE16 struLane[5];
} ZAFO_DVR_TRIGGER_MODE16;

typedef struct ZAFO_DVR_TRIGGER_MODE32 {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byField2;
    uint8_t byField3;
    uint32_t dwField4;
    uint8_t byReserved8[160];
    uint8_t byField168;
    uint8_t byField169;
    uint8_t byField170;
    uint8_t byReserved171[29];
    uint32_t dwField200;
    uint16_t wField204;
    uint8_t byReserved206[2];
    uint32_t dwField208;
    uint16_t wField212;
    uint16_t wField214;
    uint32_t dwField216;
    uint8_t byReserved220[108];
    ZAFO_DVR_TRIGGER_LANE32 struLane[6];
    ZAFO_DVR_TRIGGER_HEADER struHeader;
    uint32_t dwField3944;
    uint32_t dwField3948;
    uint32_t dwField3952;
} ZAFO_DVR_TRIGGER_MODE32;

typedef struct ZAFO_DVR_TRIGGER_MODE256 {
    ZAFO_DVR_TRIGGER_HEADER struHeader;
    ZAFO_DVR_TRIGGER_LANE256 struLane[4];
} ZAFO_DVR_TRIGGER_MODE256;

typedef struct ZAFO_DVR_TRIGGER_MODE512 {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byReserved2[2];
    ZAFO_DVR_TRIGGER_HEADER struHeader;
    ZAFO_DVR_TRIGGER_LANE512 struLane[6];
} ZAFO_DVR_TRIGGER_MODE512;

/** The member of the mode. ZAFO_TRIGGER_MODE_65536 uses struMode512. */
typedef union ZAFO_DVR_TRIGGER_MODE_PARAM {
    uint8_t byReserved0[3956];
    ZAFO_DVR_TRIGGER_MODE1 struMode1;
    ZAFO_DVR_TRIGGER_MODE2 struMode2;
    ZAFO_DVR_TRIGGER_MODE4 struMode4;
    ZAFO_DVR_TRIGGER_MODE8 struMode8;
    ZAFO_DVR_TRIGGER_MODE16 struMode16;
    ZAFO_DVR_TRIGGER_MODE32 struMode32;
    ZAFO_DVR_TRIGGER_MODE256 struMode256;
    ZAFO_DVR_TRIGGER_MODE512 struMode512;
} ZAFO_DVR_TRIGGER_MODE_PARAM;

/** dwMode is a ZAFO_TRIGGER_MODE_*; any other is ZAFO_ERR_PARAMETER, on a get too. */
typedef struct ZAFO_DVR_TRIGGER {
    uint8_t byField0;
    uint8_t byReserved1[3];
    uint32_t dwMode;
    ZAFO_DVR_TRIGGER_MODE_PARAM uParam;
    uint8_t byReserved3964[388];
} ZAFO_DVR_TRIGGER;

typedef struct ZAFO_DVR_TRIGGER_CFG {
    uint32_t dwSize;
    ZAFO_DVR_TRIGGER struTrigger;
    uint8_t byReserved4356[32];
} ZAFO_DVR_TRIGGER_CFG;

typedef struct ZAFO_DVR_TRIGGER_AREA0 {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byField2;
    uint8_t byReserved3[17];
} ZAFO_DVR_TRIGGER_AREA0;

typedef struct ZAFO_DVR_TRIGGER_AREA1 {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byField2;
    uint8_t byField3;
    uint8_t byReserved4[16];
} ZAFO_DVR_TRIGGER_AREA1;

typedef struct ZAFO_DVR_TRIGGER_AREA2 {
    uint8_t byField0[7];
    uint8_t byReserved7;
    uint16_t wField8;
    uint16_t wField10;
    uint16_t wField12;
    uint16_t wField14;
    uint8_t byReserved16[24];
} ZAFO_DVR_TRIGGER_AREA2;

/** The member that byForm numbers. With any other form nothing travels. */
typedef union ZAFO_DVR_TRIGGER_AREA_LIST {
    uint8_t byReserved0[480];
    ZAFO_DVR_TRIGGER_AREA0 struForm0[6];
    ZAFO_DVR_TRIGGER_AREA1 struForm1[6];
    ZAFO_DVR_TRIGGER_AREA2 struForm2[12];
} ZAFO_DVR_TRIGGER_AREA_LIST;

typedef struct ZAFO_DVR_TRIGGER_AREAS {
    uint8_t byForm;
    uint8_t byReserved1[3];
    ZAFO_DVR_TRIGGER_AREA_LIST uList;
    uint8_t byReserved484[40];
} ZAFO_DVR_TRIGGER_AREAS;

typedef struct ZAFO_DVR_TRIGGER_LANE_BLOCK {
    uint32_t dwField0;
    uint8_t byField4;
    uint8_t byField5;
    uint16_t wField6;
    uint8_t byField8;
    uint8_t byField9;
    uint8_t byField10;
    uint8_t byReserved11;
    uint16_t wField12;
    uint8_t byReserved14[22];
    uint16_t wField36;
    uint8_t byReserved38[2];
} ZAFO_DVR_TRIGGER_LANE_BLOCK;

typedef struct ZAFO_DVR_TRIGGER_LANE_AREA {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byReserved2[2];
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byReserved6[34];
    ZAFO_DVR_TRIGGER_LANE_BLOCK struBlock;
    uint8_t byReserved80[12];
    ZAFO_DVR_TRIGGER_LINE struLine[5];
    uint8_t byReserved212[192];
    ZAFO_DVR_TRIGGER_POLYGON struPolygon;
    uint8_t byField568[5];
    uint8_t byReserved573[59];
} ZAFO_DVR_TRIGGER_LANE_AREA;

typedef struct ZAFO_DVR_VIDEO_TRIGGER {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byField2;
    uint8_t byReserved3;
    ZAFO_DVR_TRIGGER_HEADER struHeader;
    ZAFO_DVR_TRIGGER_AREAS struAreas;
    ZAFO_DVR_TRIGGER_LANE_AREA struLane[6];
    ZAFO_DVR_TRIGGER_LINE struLine[5];
    uint8_t byReserved4480[152];
} ZAFO_DVR_VIDEO_TRIGGER;

/** dwVersion is ZAFO_VIDEO_TRIGGER_VERSION; any other is ZAFO_ERR_PARAMETER, on a get too. */
typedef struct ZAFO_DVR_VIDEO_TRIGGER_PARAM {
    uint32_t dwSize;
    uint32_t dwVersion;
    ZAFO_DVR_VIDEO_TRIGGER struTrigger;
} ZAFO_DVR_VIDEO_TRIGGER_PARAM;

typedef struct ZAFO_DVR_VIDEO_TRIGGER_COND {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint8_t byReserved12[16];
} ZAFO_DVR_VIDEO_TRIGGER_COND;

#endif
