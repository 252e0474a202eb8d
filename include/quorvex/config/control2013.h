/* A remote-control record that alarm panels and video control systems share. */
#ifndef QUORVEX_CONFIG_CONTROL2013_H
#define QUORVEX_CONFIG_CONTROL2013_H

#include <quorvex/types.h>

typedef struct ZAFO_DVR_CONTROL2013 {
    uint32_t dwSize;
    uint8_t byField4[32];
    uint16_t wField36;
    uint8_t byField38;
    uint8_t byReserved39;
    uint32_t dwField40;
    uint8_t byReserved44[32];
} ZAFO_DVR_CONTROL2013;

#endif
