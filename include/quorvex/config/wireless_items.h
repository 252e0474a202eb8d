/* The wireless items that a recorder's settings and its auxiliary alarms share. Each flag is 0 or 1. */
#ifndef QUORVEX_CONFIG_WIRELESS_ITEMS_H
#define QUORVEX_CONFIG_WIRELESS_ITEMS_H

#include <quorvex/shapes.h>

typedef struct ZAFO_DVR_WIRELESS_ITEM_TYPE2 {
    char sField0[32];
    uint8_t byField32;
    uint8_t byField33;
    uint8_t byReserved34[2];
    ZAFO_DVR_BIT_MASK96 struMask;
    uint8_t byFlag[64];
    uint8_t byReserved200[32];
} ZAFO_DVR_WIRELESS_ITEM_TYPE2;

typedef struct ZAFO_DVR_WIRELESS_ITEM_TYPE3 {
    uint8_t byField0;
    uint8_t byReserved1[3];
    ZAFO_DVR_BIT_MASK96 struMask;
    uint8_t byFlag[64];
} ZAFO_DVR_WIRELESS_ITEM_TYPE3;

#endif
