/* Alarm-panel records that serve both a configuration command and a list of remote configuration. */
#ifndef QUORVEX_CONFIG_PANEL_LISTS_H
#define QUORVEX_CONFIG_PANEL_LISTS_H

#include <quorvex/types.h>

typedef struct ZAFO_DVR_CFG1182 {
    uint32_t dwSize;
    uint8_t byField4[32];
    uint16_t wField36;
    uint8_t byField38;
    uint8_t byField39;
    uint32_t dwField40;
    uint8_t byField44[112];
    uint8_t byField156[512]; /**< Flags, each 0 or 1. */
    uint8_t byField668[8];   /**< Flags, each 0 or 1. */
    uint8_t byField676;
    uint8_t byField677;
    uint8_t byField678;
    uint8_t byField679;
    uint16_t wField680;
    uint8_t byField682;
    uint8_t byField683;
    uint16_t wField684;
    uint8_t byReserved686[42];
} ZAFO_DVR_CFG1182;

typedef struct ZAFO_DVR_CFG1184 {
    uint32_t dwSize;
    uint8_t byField4[32];
    uint16_t wField36;
    uint16_t wField38;
    uint8_t byField40[512]; /**< Flags, each 0 or 1. */
    uint8_t byField552;
    uint8_t byField553;
    uint16_t wField554;
    uint8_t byField556;
    uint8_t byReserved557[55];
} ZAFO_DVR_CFG1184;

/** The condition that names an input. */
typedef struct ZAFO_DVR_INPUT_INFO {
    uint32_t dwSize; /**< sizeof this record, or ZAFO_ERR_VERSION_MISMATCH. */
    uint8_t byField4;
    uint8_t byReserved5[3];
    uint32_t dwField8;
    uint32_t dwField12;
    uint32_t dwField16;
    uint8_t byReserved20[60];
} ZAFO_DVR_INPUT_INFO;

#endif
