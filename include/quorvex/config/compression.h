/* How a channel encodes its streams. */
#ifndef QUORVEX_CONFIG_COMPRESSION_H
#define QUORVEX_CONFIG_COMPRESSION_H

#include <quorvex/types.h>

typedef struct ZAFO_DVR_STREAM_COMPRESSION {
    uint8_t byMode; /**< 0 or 1. In struStream60, bit 7 is a flag of its own. */
    uint8_t byField1[3];
    int32_t lField4;
    uint32_t dwField8;
    uint16_t wField12;
    uint8_t byField14[6];
    uint8_t byReserved20[8];
} ZAFO_DVR_STREAM_COMPRESSION;

typedef struct ZAFO_DVR_COMPRESSION_CFG {
    uint32_t dwSize;
    ZAFO_DVR_STREAM_COMPRESSION struStream4;
    ZAFO_DVR_STREAM_COMPRESSION struStream32;
    ZAFO_DVR_STREAM_COMPRESSION struStream60;
    ZAFO_DVR_STREAM_COMPRESSION struStream88;
} ZAFO_DVR_COMPRESSION_CFG;

#endif
