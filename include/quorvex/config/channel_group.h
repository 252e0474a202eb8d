/* The batch condition that several of a camera's detection settings share. */
#ifndef QUORVEX_CONFIG_CHANNEL_GROUP_H
#define QUORVEX_CONFIG_CHANNEL_GROUP_H

#include <quorvex/types.h>

typedef struct ZAFO_DVR_CHANNEL_GROUP {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint8_t byReserved12[64];
} ZAFO_DVR_CHANNEL_GROUP;

#endif
