/* The alarms of alarm panels and their sensors. */
#ifndef QUORVEX_PANEL_ALARMS_H
#define QUORVEX_PANEL_ALARMS_H

#include <quorvex/types.h>

typedef struct ZAFO_DVR_SENSOR_ALARM {
    uint32_t dwSize;
    uint32_t dwField4;
    char sField8[32];
    uint8_t byField40;
    uint8_t byField41;
    uint8_t byField42;
    uint8_t byField43;
    float fValue;
    uint8_t byReserved48[32];
} ZAFO_DVR_SENSOR_ALARM;

typedef struct ZAFO_DVR_ALARM_1122_INFO {
    uint32_t dwSize;
    char sField4[32];
    uint16_t wField36;
    uint8_t byField38;
    uint8_t byReserved39[41];
} ZAFO_DVR_ALARM_1122_INFO;

typedef struct ZAFO_DVR_ALARM_1123_INFO {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byReserved8[36];
} ZAFO_DVR_ALARM_1123_INFO;

typedef struct ZAFO_DVR_ALARM_1125_INFO {
    uint32_t dwSize;
    uint8_t byField4[7];
    uint8_t byReserved11[65];
} ZAFO_DVR_ALARM_1125_INFO;

typedef struct ZAFO_DVR_ALARM_1126_INFO {
    uint32_t dwSize;
    char sField4[32];
    uint8_t byField36;
    uint8_t byReserved37;
    uint16_t wField38;
    uint32_t dwField40;
    uint8_t byReserved44[32];
} ZAFO_DVR_ALARM_1126_INFO;

/** The library acknowledges this report once the callback has returned. */
typedef struct ZAFO_DVR_ALARM_1127_INFO {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byField8[32];
    uint16_t wField40;
    uint8_t byField42[6];
    uint16_t wField48;
    uint8_t byField50[6];
    uint32_t dwField56;
    uint16_t wField60;
    uint8_t byField62;
    uint8_t byField63;
    uint8_t byField64[32];
    uint16_t wField96;
    uint8_t byField98;
    uint8_t byField99;
    uint16_t wField100;
    uint8_t byField102;
    uint8_t byField103;
    uint16_t wField104;
    uint8_t byReserved106[62];
} ZAFO_DVR_ALARM_1127_INFO;

typedef struct ZAFO_DVR_ALARM_1128_DETAIL {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byField2;
    uint8_t byReserved3;
    uint32_t dwField4;
    uint8_t byReserved8[64];
} ZAFO_DVR_ALARM_1128_DETAIL;

typedef struct ZAFO_DVR_ALARM_1128_INFO {
    uint32_t dwSize;
    uint8_t byKind;
    uint8_t byReserved5[3];
    ZAFO_DVR_ALARM_1128_DETAIL struDetail; /**< For kinds 1 to 4. */
    uint8_t byReserved80[16];
} ZAFO_DVR_ALARM_1128_INFO;

typedef struct ZAFO_DVR_ALARM_1129_DETAIL {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byReserved2[2];
    uint32_t dwField4[5];
    uint8_t byReserved24[16];
} ZAFO_DVR_ALARM_1129_DETAIL;

typedef struct ZAFO_DVR_ALARM_1129_INFO {
    uint32_t dwSize;
    uint8_t byKind; /**< Always 1. */
    uint8_t byReserved5[3];
    ZAFO_DVR_ALARM_1129_DETAIL struDetail;
    uint8_t byReserved48[32];
} ZAFO_DVR_ALARM_1129_INFO;

#endif
