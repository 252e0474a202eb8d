/* Weekly schedules, and the flag masks that go with them. A flag is 0 or 1. */
#ifndef QUORVEX_CONFIG_SCHEDULES_H
#define QUORVEX_CONFIG_SCHEDULES_H

#include <quorvex/shapes.h>

enum {
    ZAFO_CFG_GET_108 = 108, /**< ZAFO_DVR_CFG108, by channel. */
    ZAFO_CFG_SET_108 = 109,
    ZAFO_CFG_GET_1004 = 1004, /**< ZAFO_DVR_CFG1004, by channel. */
    ZAFO_CFG_SET_1004 = 1005,
    ZAFO_CFG_GET_114 = 114, /**< ZAFO_DVR_CFG114, by channel. */
    ZAFO_CFG_SET_114 = 115,
    ZAFO_CFG_GET_1024 = 1024, /**< ZAFO_DVR_CFG1024, by channel. */
    ZAFO_CFG_SET_1024 = 1025,
    ZAFO_CFG_GET_116 = 116, /**< ZAFO_DVR_CFG116, by channel. */
    ZAFO_CFG_SET_116 = 117,
    ZAFO_CFG_GET_1026 = 1026, /**< ZAFO_DVR_CFG1026, by channel. */
    ZAFO_CFG_SET_1026 = 1027,
    ZAFO_CFG_GET_126 = 126, /**< ZAFO_DVR_CFG126. */
    ZAFO_CFG_SET_126 = 127,
    ZAFO_CFG_GET_1034 = 1034, /**< ZAFO_DVR_CFG1034. */
    ZAFO_CFG_SET_1034 = 1035
};

/** A word and four flags: the older form of ZAFO_DVR_BIT_MASK96. */
typedef struct ZAFO_DVR_BIT_MASK4 {
    uint32_t dwField0;
    uint8_t byFlag[4];
} ZAFO_DVR_BIT_MASK4;

typedef struct ZAFO_DVR_SCHEDULE_DAY {
    uint16_t wField0;
    uint8_t byType;
    uint8_t byReserved3;
} ZAFO_DVR_SCHEDULE_DAY;

/** Only a get of ZAFO_DVR_CFG108 fills byField5, and no set sends it. */
typedef struct ZAFO_DVR_SCHEDULE_SEGMENT {
    ZAFO_DVR_TIME_SEGMENT struTime;
    uint8_t byType;
    uint8_t byField5;
    uint8_t byReserved6[2];
} ZAFO_DVR_SCHEDULE_SEGMENT;

typedef struct ZAFO_DVR_CFG108 {
    uint32_t dwSize; /**< sizeof this record. */
    uint32_t dwField4;
    ZAFO_DVR_SCHEDULE_DAY struDay[7];
    ZAFO_DVR_SCHEDULE_SEGMENT struSegment[7][4];
    uint32_t dwField260;
    uint32_t dwField264;
} ZAFO_DVR_CFG108;

typedef struct ZAFO_DVR_CFG1004 {
    uint32_t dwSize; /**< sizeof this record. */
    uint32_t dwField4;
    ZAFO_DVR_SCHEDULE_DAY struDay[7];
    ZAFO_DVR_SCHEDULE_SEGMENT struSegment[7][8];
    uint32_t dwField484;
    uint32_t dwField488;
    uint32_t dwField492;
    uint8_t byField496[4];
    uint16_t wField500;
    uint8_t byField502;
    uint8_t byReserved503[5];
} ZAFO_DVR_CFG1004;

typedef struct ZAFO_DVR_CFG114 {
    uint32_t dwSize; /**< sizeof this record. */
    uint8_t byField4[32];
    uint8_t byField36[3];
    uint8_t byReserved39;
    ZAFO_DVR_BIT_MASK4 struMask40;
    ZAFO_DVR_TIME_SEGMENT struSchedule48[7][4];
    uint8_t byFlag160[16];
    uint8_t byField176[16];
    uint8_t byField192[16];
    uint8_t byField208[16];
    uint8_t byField224[16];
    uint8_t byField240[16];
    uint8_t byField256[16];
} ZAFO_DVR_CFG114;

typedef struct ZAFO_DVR_CFG1024 {
    uint32_t dwSize; /**< sizeof this record. */
    uint8_t byField4[32];
    uint8_t byField36[3];
    uint8_t byReserved39;
    ZAFO_DVR_BIT_MASK96 struMask40;
    ZAFO_DVR_TIME_SEGMENT struSchedule140[7][8];
    uint8_t byFlag364[64];
    uint8_t byField428[64];
    uint8_t byField492[64];
    uint8_t byField556[64];
    uint16_t wField620[64];
    uint8_t byField748[64];
    uint8_t byField812[64];
    uint8_t byField876[64];
    uint8_t byField940[64];
    uint8_t byReserved1004[16];
} ZAFO_DVR_CFG1024;

typedef struct ZAFO_DVR_CFG116 {
    uint32_t dwSize; /**< sizeof this record. */
    uint8_t byField4[32];
    uint32_t dwField36;
    ZAFO_DVR_TIME_SEGMENT struSchedule40[7][4];
} ZAFO_DVR_CFG116;

typedef struct ZAFO_DVR_CFG1026 {
    uint32_t dwSize; /**< sizeof this record. */
    uint8_t byField4[32];
    uint32_t dwField36;
    ZAFO_DVR_TIME_SEGMENT struSchedule40[7][8];
    uint8_t byReserved264[16];
} ZAFO_DVR_CFG1026;

/** Entries 5 and 6 stand for the device's 9 and 10, so a set passes over entries 9 and 10. */
typedef struct ZAFO_DVR_CFG126 {
    uint32_t dwSize; /**< sizeof this record. */
    ZAFO_DVR_BIT_MASK4 struMask[16];
} ZAFO_DVR_CFG126;

typedef struct ZAFO_DVR_CFG1034 {
    uint32_t dwSize; /**< sizeof this record. */
    ZAFO_DVR_BIT_MASK96 struMask[32];
} ZAFO_DVR_CFG1034;

#endif
