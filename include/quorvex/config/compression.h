/* How a channel encodes its streams. */
#ifndef QUORVEX_CONFIG_COMPRESSION_H
#define QUORVEX_CONFIG_COMPRESSION_H

#include <quorvex/shapes.h>

enum {
    ZAFO_CFG_GET_BASIC_COMPRESSION = 106, /**< ZAFO_DVR_BASIC_COMPRESSION_CFG, by channel. */
    ZAFO_CFG_SET_BASIC_COMPRESSION = 107,
    ZAFO_CFG_GET_EVENT_COMPRESSION = 132, /**< ZAFO_DVR_BASIC_COMPRESSION_CFG, by channel. */
    ZAFO_CFG_SET_EVENT_COMPRESSION = 133,
    ZAFO_CFG_GET_DUAL_COMPRESSION = 204, /**< ZAFO_DVR_DUAL_COMPRESSION_CFG, by channel. */
    ZAFO_CFG_SET_DUAL_COMPRESSION = 205,
    ZAFO_CFG_GET_COMPRESSION = 1040, /**< ZAFO_DVR_COMPRESSION_CFG, by channel. */
    ZAFO_CFG_SET_COMPRESSION = 1041
};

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

typedef struct ZAFO_DVR_BASIC_STREAM_COMPRESSION {
    uint8_t byMode;
    uint8_t byField1[3];
    int32_t lField4;
    uint32_t dwField8;
} ZAFO_DVR_BASIC_STREAM_COMPRESSION;

/** In struStream4, bit 7 of the mode is a flag of its own. */
typedef struct ZAFO_DVR_BASIC_COMPRESSION_CFG {
    uint32_t dwSize; /**< sizeof this record. */
    ZAFO_DVR_BASIC_STREAM_COMPRESSION struStream4;
    ZAFO_DVR_BASIC_STREAM_COMPRESSION struSecondStream;
} ZAFO_DVR_BASIC_COMPRESSION_CFG;

typedef struct ZAFO_DVR_DUAL_STREAM_COMPRESSION {
    uint8_t byMode;
    uint8_t byField1[3];
    int32_t lField4;
    uint32_t dwField8;
    uint16_t wField12;
    uint8_t byField14[2];
} ZAFO_DVR_DUAL_STREAM_COMPRESSION;

typedef struct ZAFO_DVR_DUAL_COMPRESSION_CFG {
    uint32_t dwSize; /**< sizeof this record. */
    ZAFO_DVR_DUAL_STREAM_COMPRESSION struStream4;
    ZAFO_DVR_DUAL_STREAM_COMPRESSION struSecondStream;
} ZAFO_DVR_DUAL_COMPRESSION_CFG;

#endif
