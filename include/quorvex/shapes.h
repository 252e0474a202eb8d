/* Small records that recur inside those of many families. */
#ifndef QUORVEX_SHAPES_H
#define QUORVEX_SHAPES_H

#include <quorvex/types.h>

#define ZAFO_DAYS_IN_WEEK 7

/** A date and time in 8 bytes. */
typedef struct ZAFO_DVR_TIME_COMPACT {
    uint16_t wYear;
    uint8_t byMonth;
    uint8_t byDay;
    uint8_t byHour;
    uint8_t byMinute;
    uint8_t bySecond;
    uint8_t byReserved7;
} ZAFO_DVR_TIME_COMPACT;

/** One time segment of a day's schedule. The library carries its four bytes as they stand. */
typedef struct ZAFO_DVR_TIME_SEGMENT {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byField2;
    uint8_t byField3;
} ZAFO_DVR_TIME_SEGMENT;

/** A point of the picture, from 0 to 1 on each axis. It travels in thousandths. */
typedef struct ZAFO_VCA_POINT {
    float fX;
    float fY;
} ZAFO_VCA_POINT;

/** A rectangle in the same units. A width or height outside 0 to 65.535 is ZAFO_ERR_PARAMETER. */
typedef struct ZAFO_VCA_RECT {
    float fX;
    float fY;
    float fWidth;
    float fHeight;
} ZAFO_VCA_RECT;

typedef struct ZAFO_VCA_LINE {
    ZAFO_VCA_POINT struStart;
    ZAFO_VCA_POINT struEnd;
} ZAFO_VCA_LINE;

/** All ten points travel, whatever the count says. */
typedef struct ZAFO_VCA_POLYGON {
    uint32_t dwPointCount;
    ZAFO_VCA_POINT struPoint[10];
} ZAFO_VCA_POLYGON;

typedef struct ZAFO_VCA_RECT_PAIR {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byReserved2[2];
    ZAFO_VCA_RECT struRect[2];
} ZAFO_VCA_RECT_PAIR;

typedef struct ZAFO_DVR_SHORT_PAIR {
    uint16_t wField0;
    uint16_t wField2;
} ZAFO_DVR_SHORT_PAIR;

typedef struct ZAFO_DVR_SHORT_RECT {
    uint16_t wField0;
    uint16_t wField2;
    uint16_t wField4;
    uint16_t wField6;
} ZAFO_DVR_SHORT_RECT;

/** A word and 96 flags, each 0 or 1. */
typedef struct ZAFO_DVR_BIT_MASK96 {
    uint32_t dwField0;
    uint8_t byFlag[96];
} ZAFO_DVR_BIT_MASK96;

/** Names a stream on a device that addresses recordings by stream. */
typedef struct ZAFO_DVR_STREAM_INFO {
    uint32_t dwSize; /**< sizeof this record. */
    char sStreamID[32];
    uint32_t dwChannel;
    uint8_t byReserved40[32];
} ZAFO_DVR_STREAM_INFO;

#endif
