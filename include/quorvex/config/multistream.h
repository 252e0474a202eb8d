/* The encoding of each of a channel's streams, as items of the batch calls. */
#ifndef QUORVEX_CONFIG_MULTISTREAM_H
#define QUORVEX_CONFIG_MULTISTREAM_H

#include <quorvex/config/compression.h>
#include <quorvex/shapes.h>

enum {
    ZAFO_CFG_GET_MULTI_STREAM = 3216, /**< ZAFO_DVR_MULTI_STREAM_CFG, by ZAFO_DVR_MULTI_STREAM_COND */
    ZAFO_CFG_SET_MULTI_STREAM = 3217
};

/** An older device knows the stream types 0 to 2, and one channel in each call. */
typedef struct ZAFO_DVR_MULTI_STREAM_COND {
    uint32_t dwSize;
    ZAFO_DVR_STREAM_INFO struStream;
    uint32_t dwStreamType;
    uint8_t byReserved80[32];
} ZAFO_DVR_MULTI_STREAM_COND;

typedef struct ZAFO_DVR_MULTI_STREAM_CFG {
    uint32_t dwSize;
    uint32_t dwStreamType;
    ZAFO_DVR_STREAM_COMPRESSION struCompression;
    uint8_t byReserved36[80];
} ZAFO_DVR_MULTI_STREAM_CFG;

#endif
