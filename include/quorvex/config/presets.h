/* PTZ presets, their names, cruises and timed tours. */
#ifndef QUORVEX_CONFIG_PRESETS_H
#define QUORVEX_CONFIG_PRESETS_H

#include <quorvex/shapes.h>

enum {
    ZAFO_CFG_GET_PRESETS = 3224,    /**< ZAFO_DVR_PRESET_CFG, in a batch by ZAFO_DVR_PRESET_COND */
    ZAFO_CFG_GET_CRUISES = 3225,    /**< ZAFO_DVR_CRUISE_CFG, likewise */
    ZAFO_CFG_GET_TOUR_TABLE = 3380, /**< ZAFO_DVR_TOUR_TABLE */
    ZAFO_CFG_SET_TOUR_TABLE = 3381,
    ZAFO_CFG_SET_PRESET_NAME = 3382, /**< ZAFO_DVR_PRESET_NAME */
    ZAFO_CFG_GET_PRESET_NAMES = 3383 /**< ZAFO_DVR_PRESET_NAME_LIST */
};

/** One of these serves a whole batch of presets or cruises. */
typedef struct ZAFO_DVR_PRESET_COND {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint8_t byReserved12[8];
} ZAFO_DVR_PRESET_COND;

typedef struct ZAFO_DVR_PRESET_CFG {
    uint32_t dwSize;
    uint32_t dwField4;
    ZAFO_VCA_POINT struPosition;
    uint16_t wField16;
    uint8_t byReserved18[30];
} ZAFO_DVR_PRESET_CFG;

typedef struct ZAFO_DVR_CRUISE_POINT_CFG {
    uint32_t dwField0;
    uint32_t dwField4;
    ZAFO_VCA_POINT struPosition;
    uint8_t byField16;
    uint8_t byField17;
    uint16_t wField18;
    uint8_t byReserved20[28];
} ZAFO_DVR_CRUISE_POINT_CFG;

typedef struct ZAFO_DVR_CRUISE_CFG {
    uint32_t dwSize;
    uint32_t dwField4;
    ZAFO_DVR_CRUISE_POINT_CFG struPoint[32];
    uint8_t byReserved1544[32];
} ZAFO_DVR_CRUISE_CFG;

typedef struct ZAFO_DVR_TOUR_ENTRY {
    ZAFO_DVR_TIME_SEGMENT struField0;
    uint16_t wField4;
    uint16_t wField6;
    uint8_t byReserved8[12];
} ZAFO_DVR_TOUR_ENTRY;

typedef struct ZAFO_DVR_TOUR_TABLE {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    ZAFO_DVR_TOUR_ENTRY struEntry[7][10];
    uint32_t dwField1408;
    uint8_t byReserved1412[64];
} ZAFO_DVR_TOUR_TABLE;

typedef struct ZAFO_DVR_PRESET_NAME {
    uint32_t dwSize;
    uint16_t wField4;
    uint8_t byReserved6[2];
    char sName[32];
    uint8_t byReserved40[64];
} ZAFO_DVR_PRESET_NAME;

/** The entries beyond those that the device has are zero, dwSize included. */
typedef struct ZAFO_DVR_PRESET_NAME_LIST {
    ZAFO_DVR_PRESET_NAME struName[256];
} ZAFO_DVR_PRESET_NAME_LIST;

#endif
