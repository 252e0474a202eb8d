/* The settings of a recorder's zero channel. */
#ifndef QUORVEX_CONFIG_ZERO_CHANNEL_H
#define QUORVEX_CONFIG_ZERO_CHANNEL_H

#include <quorvex/shapes.h>

enum {
    ZAFO_CFG_GET_1102 = 1102, /**< ZAFO_DVR_CFG1102; per channel */
    ZAFO_CFG_SET_1102 = 1103,
    ZAFO_CFG_GET_1106 = 1107, /**< ZAFO_DVR_CFG1106; per channel */
    ZAFO_CFG_SET_1106 = 1106
};

typedef struct ZAFO_DVR_CFG1102 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byField7;
    uint32_t dwField8;
    uint32_t dwField12;
    uint8_t byField16[32];
} ZAFO_DVR_CFG1102;

typedef struct ZAFO_DVR_CFG1106 {
    uint32_t dwSize;
    ZAFO_VCA_POINT struPoint;
    uint8_t byField12[64];
} ZAFO_DVR_CFG1106;

#endif
