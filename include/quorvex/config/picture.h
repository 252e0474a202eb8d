/* The picture parameters of a channel. A set clamps positions and rectangles to the frame, and writes
 * what it changed back into the caller's record, which must then be writable. */
#ifndef QUORVEX_CONFIG_PICTURE_H
#define QUORVEX_CONFIG_PICTURE_H

#include <quorvex/config/schedules.h>
#include <quorvex/shapes.h>

enum {
    ZAFO_CFG_GET_BASIC_PICTURE = 104, /**< ZAFO_DVR_BASIC_PICTURE_CFG, by channel. */
    ZAFO_CFG_SET_BASIC_PICTURE = 105,
    ZAFO_CFG_GET_PICTURE = 200, /**< ZAFO_DVR_PICTURE_CFG, by channel. */
    ZAFO_CFG_SET_PICTURE = 201,
    ZAFO_CFG_GET_PICTURE_EX = 1002, /**< ZAFO_DVR_PICTURE_EX_CFG, by channel. */
    ZAFO_CFG_SET_PICTURE_EX = 1003
};

#define ZAFO_FRAME_WIDTH 704
#define ZAFO_FRAME_HEIGHT 576

typedef struct ZAFO_DVR_FRAME_POSITION {
    uint16_t wX;
    uint16_t wY;
} ZAFO_DVR_FRAME_POSITION;

typedef struct ZAFO_DVR_FRAME_RECT {
    uint16_t wX;
    uint16_t wY;
    uint16_t wWidth;
    uint16_t wHeight;
} ZAFO_DVR_FRAME_RECT;

typedef struct ZAFO_DVR_BASIC_PICTURE_CFG {
    uint32_t dwSize; /**< sizeof this record. */
    char sField4[32];
    uint32_t dwField36;
    uint8_t byField40[4];
    uint32_t dwField44;
    ZAFO_DVR_FRAME_POSITION struPosition48;
    uint8_t byField52;
    uint8_t byReserved53[3];
    ZAFO_DVR_BIT_MASK4 struMask56;
    ZAFO_DVR_TIME_SEGMENT struSchedule64[7][4];
    uint8_t byCell[18][22];
    uint8_t byField572[2];
    uint8_t byReserved574[2];
    ZAFO_DVR_BIT_MASK4 struMask576;
    ZAFO_DVR_TIME_SEGMENT struSchedule584[7][4];
    uint8_t byFlag696[16];
    uint32_t dwField712;
    ZAFO_DVR_FRAME_RECT struRect716;
    ZAFO_DVR_BIT_MASK4 struMask724;
    ZAFO_DVR_TIME_SEGMENT struSchedule732[7][4];
    uint32_t dwField844;
    ZAFO_DVR_FRAME_RECT struRect848[1];
    uint32_t dwField856;
    ZAFO_DVR_FRAME_POSITION struPosition860;
    uint8_t byField864[3];
    uint8_t byReserved867;
} ZAFO_DVR_BASIC_PICTURE_CFG;

typedef struct ZAFO_DVR_PICTURE_CFG {
    uint32_t dwSize; /**< sizeof this record. */
    char sField4[32];
    uint32_t dwField36;
    uint8_t byField40[4];
    uint32_t dwField44;
    ZAFO_DVR_FRAME_POSITION struPosition48;
    uint8_t byField52;
    uint8_t byReserved53[3];
    ZAFO_DVR_BIT_MASK4 struMask56;
    ZAFO_DVR_TIME_SEGMENT struSchedule64[7][4];
    uint8_t byCell[18][22];
    uint8_t byField572[3];
    uint8_t byReserved575;
    ZAFO_DVR_BIT_MASK4 struMask576;
    ZAFO_DVR_TIME_SEGMENT struSchedule584[7][4];
    uint8_t byFlag696[16];
    uint32_t dwField712;
    ZAFO_DVR_FRAME_RECT struRect716;
    ZAFO_DVR_BIT_MASK4 struMask724;
    ZAFO_DVR_TIME_SEGMENT struSchedule732[7][4];
    uint32_t dwField844;
    ZAFO_DVR_FRAME_RECT struRect848[4];
    uint32_t dwField880;
    ZAFO_DVR_FRAME_POSITION struPosition884;
    uint8_t byField888[4];
} ZAFO_DVR_PICTURE_CFG;

typedef struct ZAFO_DVR_PICTURE_EX_CFG {
    uint32_t dwSize; /**< sizeof this record. */
    char sField4[32];
    uint32_t dwField36;
    uint8_t byField40[16][4];
    uint32_t dwField104;
    ZAFO_DVR_FRAME_POSITION struPosition108;
    uint8_t byField112;
    uint8_t byReserved113[3];
    ZAFO_DVR_BIT_MASK96 struMask116;
    ZAFO_DVR_TIME_SEGMENT struSchedule216[7][8];
    uint8_t byField440;
    uint8_t byReserved441[3];
    ZAFO_DVR_BIT_MASK96 struMask444;
    ZAFO_DVR_TIME_SEGMENT struSchedule544[7][8];
    uint8_t byCell[64][96];
    uint8_t byField6912[3];
    uint8_t byReserved6915;
    ZAFO_DVR_BIT_MASK96 struMask6916;
    ZAFO_DVR_TIME_SEGMENT struSchedule7016[7][8];
    uint8_t byFlag7240[64];
    uint32_t dwField7304;
    ZAFO_DVR_FRAME_RECT struRect7308;
    ZAFO_DVR_BIT_MASK96 struMask7316;
    ZAFO_DVR_TIME_SEGMENT struSchedule7416[7][8];
    uint32_t dwField7640;
    ZAFO_DVR_FRAME_RECT struRect7644[4];
    uint32_t dwField7676;
    ZAFO_DVR_FRAME_POSITION struPosition7680;
    uint8_t byField7684[5];
    uint8_t byReserved7689[63];
} ZAFO_DVR_PICTURE_EX_CFG;

#endif
