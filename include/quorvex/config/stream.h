/* Streams on devices that keep their recordings by stream ID. These are commands of the batch calls. */
#ifndef QUORVEX_CONFIG_STREAM_H
#define QUORVEX_CONFIG_STREAM_H

#include <quorvex/shapes.h>

enum {
    /** ZAFO_DVR_STREAM_RECORD_STATUS, with a ZAFO_DVR_STREAM_INFO as each item's condition. */
    ZAFO_CFG_GET_STREAM_RECORD_STATUS = 6021,
    ZAFO_CFG_SET_STREAM_RECORD_STATUS = 6022
};

typedef struct ZAFO_DVR_STREAM_RECORD_STATUS {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byReserved6[2];
    uint32_t dwField8;
    uint8_t byReserved12[8];
} ZAFO_DVR_STREAM_RECORD_STATUS;

#endif
