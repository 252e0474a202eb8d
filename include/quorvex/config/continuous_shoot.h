/* A capture camera's series of pictures. */
#ifndef QUORVEX_CONFIG_CONTINUOUS_SHOOT_H
#define QUORVEX_CONFIG_CONTINUOUS_SHOOT_H

#include <quorvex/types.h>

typedef struct ZAFO_DVR_CONTINUOUS_SHOOT {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint16_t wField6[5];
    uint8_t byReserved16[24];
} ZAFO_DVR_CONTINUOUS_SHOOT;

#endif
