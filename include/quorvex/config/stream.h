/* Streams on devices that keep their recordings by stream ID. These are commands of the batch calls, with a
 * ZAFO_DVR_STREAM_INFO as each item's condition. */
#ifndef QUORVEX_CONFIG_STREAM_H
#define QUORVEX_CONFIG_STREAM_H

#include <quorvex/config/schedules.h>

enum {
    ZAFO_CFG_GET_STREAM_SOURCE = 6017, /**< ZAFO_DVR_STREAM_SOURCE_CFG */
    ZAFO_CFG_SET_STREAM_SOURCE = 6018,
    ZAFO_CFG_GET_STREAM_RECORD_PLAN = 6019, /**< ZAFO_DVR_STREAM_RECORD_PLAN */
    ZAFO_CFG_SET_STREAM_RECORD_PLAN = 6020,
    ZAFO_CFG_GET_STREAM_RECORD_STATUS = 6021, /**< ZAFO_DVR_STREAM_RECORD_STATUS */
    ZAFO_CFG_SET_STREAM_RECORD_STATUS = 6022
};

typedef struct ZAFO_DVR_STREAM_SOURCE_TYPE0 {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byReserved2[2];
    char sField4[32];
    char sField36[16];
    char sField52[64];
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wField260;
    uint8_t byField262;
    uint8_t byField263;
    uint32_t dwField264;
    uint8_t byReserved268[4];
} ZAFO_DVR_STREAM_SOURCE_TYPE0;

typedef struct ZAFO_DVR_STREAM_SOURCE_TYPE4 {
    uint8_t byField0;
    char sField1[240];
    uint8_t byReserved241[3];
} ZAFO_DVR_STREAM_SOURCE_TYPE4;

typedef struct ZAFO_DVR_STREAM_SOURCE_TYPE6 {
    uint8_t byField0;
    uint8_t byReserved1[3];
    char sField4[64];
    uint16_t wField68;
    uint8_t byField70;
    uint8_t byReserved71[33];
    char sField104[64];
    uint16_t wField168;
    uint8_t byField170[4];
    uint8_t byReserved174[2];
    char sField176[32];
    char sField208[16];
} ZAFO_DVR_STREAM_SOURCE_TYPE6;

/** By bySourceType. */
typedef union ZAFO_DVR_STREAM_SOURCE_BODY {
    ZAFO_DVR_STREAM_SOURCE_TYPE0 struType0;
    ZAFO_DVR_STREAM_SOURCE_TYPE4 struType4;
    ZAFO_DVR_STREAM_SOURCE_TYPE6 struType6;
    uint8_t byReserved0[296];
} ZAFO_DVR_STREAM_SOURCE_BODY;

typedef struct ZAFO_DVR_STREAM_SOURCE_CFG {
    uint32_t dwSize;
    uint8_t bySourceType;
    uint8_t byReserved5[3];
    ZAFO_DVR_STREAM_SOURCE_BODY uSource;
} ZAFO_DVR_STREAM_SOURCE_CFG;

typedef struct ZAFO_DVR_STREAM_RECORD_PLAN {
    uint32_t dwSize;
    uint8_t byReserved4[4];
    uint32_t dwField8;
    ZAFO_DVR_SCHEDULE_DAY struDay[7];
    ZAFO_DVR_SCHEDULE_SEGMENT struSegment[7][8];
    uint32_t dwField488[3];
    uint8_t byField500[4];
    uint16_t wField504;
    uint8_t byField506;
    uint8_t byReserved507[5];
} ZAFO_DVR_STREAM_RECORD_PLAN;

typedef struct ZAFO_DVR_STREAM_RECORD_STATUS {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byReserved6[2];
    uint32_t dwField8;
    uint8_t byReserved12[8];
} ZAFO_DVR_STREAM_RECORD_STATUS;

#endif
