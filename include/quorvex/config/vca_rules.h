/* Analysis rules: the parameters of each event type, and the rules of a channel. */
#ifndef QUORVEX_CONFIG_VCA_RULES_H
#define QUORVEX_CONFIG_VCA_RULES_H

#include <quorvex/shapes.h>

typedef struct ZAFO_VCA_EVENT_BIT0 {
    ZAFO_VCA_LINE struLine;
    uint32_t dwField16;
    uint8_t byField20;
    uint8_t byReserved21[39];
} ZAFO_VCA_EVENT_BIT0;

typedef struct ZAFO_VCA_EVENT_BIT1 {
    ZAFO_VCA_POLYGON struPolygon;
    uint8_t byField84;
    uint8_t byReserved85[3];
} ZAFO_VCA_EVENT_BIT1;

typedef struct ZAFO_VCA_EVENT_BIT3 {
    ZAFO_VCA_POLYGON struPolygon;
    uint16_t wField84;
    uint8_t byField86;
    uint8_t byField87;
    uint8_t byReserved88[4];
} ZAFO_VCA_EVENT_BIT3;

typedef struct ZAFO_VCA_EVENT_BIT4 {
    ZAFO_VCA_POLYGON struPolygon;
    uint16_t wField84;
    uint8_t byField86;
    uint8_t byReserved87;
} ZAFO_VCA_EVENT_BIT4;

typedef struct ZAFO_VCA_EVENT_BIT7 {
    ZAFO_VCA_POLYGON struPolygon;
    float fRatio;
    uint8_t byField88;
    uint8_t byField89;
    uint8_t byReserved90[2];
} ZAFO_VCA_EVENT_BIT7;

typedef struct ZAFO_VCA_EVENT_BIT8 {
    ZAFO_VCA_POLYGON struPolygon;
    float fRatio;
    uint8_t byField88;
    uint8_t byReserved89;
    uint16_t wField90;
} ZAFO_VCA_EVENT_BIT8;

typedef struct ZAFO_VCA_EVENT_BIT10 {
    ZAFO_VCA_LINE struLine;
    uint16_t wField16;
    uint8_t byReserved18[2];
} ZAFO_VCA_EVENT_BIT10;

typedef struct ZAFO_VCA_EVENT_BIT12 {
    ZAFO_VCA_POLYGON struPolygon;
    uint16_t wField84;
    uint8_t byReserved86[2];
} ZAFO_VCA_EVENT_BIT12;

typedef struct ZAFO_VCA_EVENT_BIT14 {
    ZAFO_VCA_POLYGON struPolygon;
    uint16_t wField84;
    uint16_t wField86;
    uint8_t byField88;
    uint8_t byReserved89[3];
} ZAFO_VCA_EVENT_BIT14;

typedef struct ZAFO_VCA_EVENT_BIT15 {
    ZAFO_VCA_POLYGON struPolygon;
    uint8_t byReserved84[2];
    uint8_t byField86;
    uint8_t byReserved87;
} ZAFO_VCA_EVENT_BIT15;

typedef struct ZAFO_VCA_EVENT_BIT20 {
    uint16_t wField0;
    uint8_t byField2;
    uint8_t byField3;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byReserved6[2];
} ZAFO_VCA_EVENT_BIT20;

typedef struct ZAFO_VCA_EVENT_BIT21 {
    ZAFO_VCA_POLYGON struPolygon;
    uint32_t dwField84;
} ZAFO_VCA_EVENT_BIT21;

/**
 * The parameters of an event. An event type is a single bit, and a member is named for the lowest bit that
 * uses it. Any other type carries no parameters.
 */
typedef union ZAFO_VCA_EVENT_UNION {
    ZAFO_VCA_EVENT_BIT0 struBit0;
    ZAFO_VCA_EVENT_BIT1 struBit1; /**< Also for bit 2. */
    ZAFO_VCA_EVENT_BIT3 struBit3;
    ZAFO_VCA_EVENT_BIT4 struBit4; /**< Also for bits 5, 6, 9, 11, 19, 30, 31. */
    ZAFO_VCA_EVENT_BIT7 struBit7;
    ZAFO_VCA_EVENT_BIT8 struBit8;
    ZAFO_VCA_EVENT_BIT10 struBit10;
    ZAFO_VCA_EVENT_BIT12 struBit12; /**< Also for bits 13, 22, 23, 29. */
    ZAFO_VCA_EVENT_BIT14 struBit14;
    ZAFO_VCA_EVENT_BIT15 struBit15;
    ZAFO_VCA_EVENT_BIT20 struBit20;
    ZAFO_VCA_EVENT_BIT21 struBit21;
} ZAFO_VCA_EVENT_UNION;

typedef struct ZAFO_VCA_RULE {
    uint8_t byField0;
    uint8_t byReserved1[7];
    char sField8[32];
    uint32_t dwEventType;
    ZAFO_VCA_EVENT_UNION uEvent;
    ZAFO_VCA_RECT_PAIR struRectPair;
    ZAFO_DVR_TIME_SEGMENT struSegment[7][2];
    ZAFO_DVR_BIT_MASK96 struMask;
    uint8_t byFlag[64];
} ZAFO_VCA_RULE;

/** An older device keeps only each day's first two segments, and no wField560. */
typedef struct ZAFO_VCA_RULE_V41 {
    uint8_t byField0;
    uint8_t byReserved1[7];
    char sField8[32];
    uint32_t dwEventType;
    ZAFO_VCA_EVENT_UNION uEvent;
    ZAFO_VCA_RECT_PAIR struRectPair;
    ZAFO_DVR_TIME_SEGMENT struSegment[7][8];
    ZAFO_DVR_BIT_MASK96 struMask;
    uint8_t byFlag[64];
    uint16_t wField560;
    uint8_t byReserved562[58];
} ZAFO_VCA_RULE_V41;

typedef struct ZAFO_VCA_RULE_LITE {
    uint8_t byField0;
    uint8_t byReserved1[7];
    char sField8[32];
    uint32_t dwEventType;
    ZAFO_VCA_EVENT_UNION uEvent;
    ZAFO_VCA_RECT_PAIR struRectPair;
    uint8_t byReserved172[68];
} ZAFO_VCA_RULE_LITE;

typedef struct ZAFO_VCA_RULECFG {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byReserved7;
    ZAFO_DVR_SHORT_PAIR struField8;
    ZAFO_VCA_RULE struRule[8];
} ZAFO_VCA_RULECFG;

typedef struct ZAFO_VCA_RULECFG_V41 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byReserved7;
    ZAFO_DVR_SHORT_PAIR struField8;
    ZAFO_VCA_RULE_V41 struRule[8];
    uint8_t byReserved4972[32];
} ZAFO_VCA_RULECFG_V41;

typedef struct ZAFO_DVR_CFG176 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    ZAFO_DVR_SHORT_PAIR struField8;
    ZAFO_VCA_RULE_LITE struRule[7][4][8];
} ZAFO_DVR_CFG176;

typedef struct ZAFO_VCA_REGION_LIST {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    ZAFO_VCA_POLYGON struPolygon[8];
    uint8_t byReserved680[20];
} ZAFO_VCA_REGION_LIST;

#endif
