/* Setting the device's clock, and its lists of dates. */
#ifndef QUORVEX_CONFIG_CALENDAR_H
#define QUORVEX_CONFIG_CALENDAR_H

#include <quorvex/types.h>

enum {
    ZAFO_CFG_GET_CALIBRATE_TIME = 1098, /**< ZAFO_DVR_CALIBRATE_TIME */
    ZAFO_CFG_SET_CALIBRATE_TIME = 1097,
    ZAFO_CFG_GET_DATED_LIST = 1240, /**< ZAFO_DVR_DATED_LIST_CFG */
    ZAFO_CFG_SET_DATED_LIST = 1241,
    ZAFO_CFG_GET_DATE_MODE = 5090, /**< ZAFO_DVR_DATE_MODE_CFG */
    ZAFO_CFG_SET_DATE_MODE = 5091
};

typedef struct ZAFO_DVR_CALIBRATE_TIME {
    uint32_t dwSize;
    ZAFO_DVR_TIME_WORDS struTime;
    uint16_t wField28;
    uint8_t byReserved30[14];
} ZAFO_DVR_CALIBRATE_TIME;

typedef struct ZAFO_DVR_DATE_MODE2 {
    uint16_t wField0;
    uint8_t byField2;
    uint8_t byField3;
    uint16_t wField4;
    uint8_t byField6;
    uint8_t byField7;
} ZAFO_DVR_DATE_MODE2;

/** By byDateMode. */
typedef union ZAFO_DVR_DATE_BODY {
    uint8_t byMode0[4];
    uint8_t byMode1[6];
    ZAFO_DVR_DATE_MODE2 struMode2;
    uint8_t byReserved0[8];
} ZAFO_DVR_DATE_BODY;

typedef struct ZAFO_DVR_DATED_ENTRY {
    uint8_t byField0;
    uint8_t byDateMode;
    uint8_t byReserved2[2];
    ZAFO_DVR_DATE_BODY uDate;
    uint8_t byReserved12[4];
    uint8_t byField16[32];
    uint8_t byReserved48[20];
} ZAFO_DVR_DATED_ENTRY;

typedef struct ZAFO_DVR_DATED_LIST_CFG {
    uint32_t dwSize;
    ZAFO_DVR_DATED_ENTRY struEntry[32];
    uint8_t byReserved2180[160];
} ZAFO_DVR_DATED_LIST_CFG;

typedef struct ZAFO_DVR_DATE_MODE_DAY {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byField2;
    uint8_t byReserved3[21];
} ZAFO_DVR_DATE_MODE_DAY;

/** By byDateMode: 1 the days, 2 the list. */
typedef union ZAFO_DVR_DATE_MODE_AREA {
    ZAFO_DVR_DATE_MODE_DAY struDay[8];
    uint8_t byList[256];
    uint8_t byReserved0[320];
} ZAFO_DVR_DATE_MODE_AREA;

typedef struct ZAFO_DVR_DATE_MODE_CFG {
    uint32_t dwSize;
    uint8_t byDateMode;
    uint8_t byField5;
    uint8_t byReserved6[2];
    ZAFO_DVR_DATE_MODE_AREA uArea;
} ZAFO_DVR_DATE_MODE_CFG;

#endif
