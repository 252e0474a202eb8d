/* The alarms of recorders and cameras: inputs, motion, disks, IP devices, position. Each flag is 0 or 1. */
#ifndef QUORVEX_DEVICE_ALARMS_H
#define QUORVEX_DEVICE_ALARMS_H

#include <quorvex/config/ipdevices.h>
#include <quorvex/config/wireless_items.h>
#include <quorvex/vca_alarms.h>

typedef struct ZAFO_DVR_ALARM_INFO {
    uint32_t dwAlarmType;
    uint32_t dwInput; /**< The lowest input that is active, from 0. For type 9, the device's number as it
                         stands. */
    uint32_t dwFlag8[4];
    uint32_t dwFlag24[16];
    uint32_t dwFlag88[16];
    uint32_t dwFlag152[16];
} ZAFO_DVR_ALARM_INFO;

typedef struct ZAFO_DVR_ALARM_INFO_V30 {
    uint32_t dwAlarmType;
    uint32_t dwInput; /**< The lowest input that is active, from 0. */
    uint8_t byFlag8[96];
    uint8_t byFlag104[64];
    uint8_t byFlag168[64];
    uint8_t byFlag232[33];
    uint8_t byReserved265[3];
} ZAFO_DVR_ALARM_INFO_V30;

typedef struct ZAFO_DVR_TEXT_ALARM_INFO {
    ZAFO_DVR_ALARM_INFO struAlarm;
    char sText[32]; /**< No terminator when it is full. */
    uint8_t byReserved248[4];
} ZAFO_DVR_TEXT_ALARM_INFO;

typedef struct ZAFO_DVR_TEXT_ALARM_INFO_V30 {
    uint32_t dwAlarmType;
    uint32_t dwInput; /**< The lowest input that is active, from 0. */
    uint8_t byFlag8[96];
    uint8_t byFlag104[64];
    uint8_t byFlag168[64];
    uint8_t byFlag232[33];
    char sText[32]; /**< No terminator when it is full. */
    uint8_t byReserved297[7];
} ZAFO_DVR_TEXT_ALARM_INFO_V30;

typedef struct ZAFO_DVR_GPS_ALARM {
    char sText[32]; /**< No terminator when it is full. */
    uint16_t wField32;
    uint8_t byField34;
    uint8_t byField35;
    uint8_t byField36;
    uint8_t byField37;
    uint8_t byField38;
    uint8_t byField39;
    uint32_t dwField40;
    uint32_t dwField44;
    uint32_t dwField48;
    uint32_t dwField52;
    uint16_t wField56;
    uint16_t wField58;
    uint32_t dwField60;
    uint32_t dwField64;
    uint16_t wField68;
    uint8_t byField70[2];
    uint8_t byField72;
    uint8_t byReserved73[3];
} ZAFO_DVR_GPS_ALARM;

typedef struct ZAFO_DVR_ALARM_1104_INFO {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5; /**< 255 when the device gives 0. */
    uint8_t byField6;
    uint8_t byReserved7;
    uint8_t byField8[8];
    uint32_t dwField16;
    uint8_t byField20;
    uint8_t byField21[2];
    uint8_t byField23;
    uint8_t byFlag24[32];
    uint8_t byField56[32];
    uint8_t byField88[68];
} ZAFO_DVR_ALARM_1104_INFO;

typedef struct ZAFO_DVR_ALARM_1105_INFO {
    uint32_t dwField0;
    uint8_t byFlag[512];
    uint8_t byReserved516[160];
} ZAFO_DVR_ALARM_1105_INFO;

typedef struct ZAFO_DVR_IP_ALARM_ENTRY {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byField2[18]; /**< Zero in ZAFO_DVR_IP_ALARM_INFO_V31. */
} ZAFO_DVR_IP_ALARM_ENTRY;

typedef struct ZAFO_DVR_IP_ALARM_INFO {
    ZAFO_DVR_IP_DEVICE struDevices[32];
    uint8_t byDeviceFlags[32];
    ZAFO_DVR_IP_CHANNEL struChannels[32];
    ZAFO_DVR_IP_ALARM_ENTRY struField8608[128];
    ZAFO_DVR_IP_ALARM_ENTRY struField11168[64];
} ZAFO_DVR_IP_ALARM_INFO;

typedef struct ZAFO_DVR_IP_ALARM_INFO_V31 {
    ZAFO_DVR_IP_DEVICE_EX struDevices[32];
    uint8_t byDeviceFlags[32];
    ZAFO_DVR_IP_CHANNEL struChannels[32];
    ZAFO_DVR_IP_ALARM_ENTRY struField10656[128];
    ZAFO_DVR_IP_ALARM_ENTRY struField13216[64];
} ZAFO_DVR_IP_ALARM_INFO_V31;

typedef struct ZAFO_DVR_DEFEND_DEV_ALARM {
    uint32_t dwField0;
    uint32_t dwField4[6];
    uint8_t byReserved28[32];
    uint32_t dwCount;
    const uint16_t* pList; /**< dwCount entries, or NULL for none. */
} ZAFO_DVR_DEFEND_DEV_ALARM;

typedef struct ZAFO_DVR_ALARM_4005_INFO {
    char sField0[32];
    char sField32[32];
    char sField64[32];
    ZAFO_DVR_TIME_WORDS struTime;
    uint8_t byField120;
    uint8_t byField121;
    uint8_t byReserved122[2];
    char sField124[32];
    char sField156[32];
    char sField188[32];
    char sField220[32];
    char sField252[32];
    uint8_t byReserved284[92];
} ZAFO_DVR_ALARM_4005_INFO;

typedef struct ZAFO_DVR_ALARM_4520_INFO {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byField8;
    uint8_t byReserved9[3];
    uint32_t dwField12;
    uint8_t byReserved16[8];
    uint32_t dwField24[6];
    uint8_t byReserved48[64];
} ZAFO_DVR_ALARM_4520_INFO;

typedef struct ZAFO_DVR_ALARM_5000_INFO {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byField7;
    uint16_t wField8;
    uint16_t wField10;
    uint8_t byField12[16];
} ZAFO_DVR_ALARM_5000_INFO;

typedef struct ZAFO_DVR_ALARM_5001_INFO {
    uint32_t dwSize;
    uint8_t byField4[4];
    uint32_t dwField8;
    uint8_t byField12[92];
} ZAFO_DVR_ALARM_5001_INFO;

typedef struct ZAFO_DVR_ALARM_1150_INFO {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5;
    uint16_t wField6;
    ZAFO_VCA_DEV_ADDR struDevice;
    uint8_t byReserved156[64];
} ZAFO_DVR_ALARM_1150_INFO;

typedef struct ZAFO_DVR_ALARM_1151_INFO {
    uint32_t dwSize;
    ZAFO_VCA_DEV_ADDR struDevice;
    uint8_t byReserved152[64];
} ZAFO_DVR_ALARM_1151_INFO;

/** The result of a video-quality diagnosis. */
typedef struct ZAFO_DVR_VQD_DIAGNOSE_INFO {
    uint32_t dwSize;
    uint32_t dwField4[8];
    uint32_t dwField36;
    uint8_t byReserved40[24];
} ZAFO_DVR_VQD_DIAGNOSE_INFO;

/** byType picks the member. */
typedef union ZAFO_DVR_AUX_ALARM_BODY {
    ZAFO_DVR_WIRELESS_ITEM_TYPE2 struType1; /**< Without byField33. */
    ZAFO_DVR_WIRELESS_ITEM_TYPE2 struType2;
    ZAFO_DVR_WIRELESS_ITEM_TYPE3 struType3;
    uint8_t byRoom[264];
} ZAFO_DVR_AUX_ALARM_BODY;

typedef struct ZAFO_DVR_AUX_ALARM_RESULT {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byType; /**< 1, 2 or 3. */
    uint8_t byReserved9[3];
    ZAFO_DVR_AUX_ALARM_BODY uBody;
    uint8_t byField276[32];
    uint8_t byReserved308[32];
} ZAFO_DVR_AUX_ALARM_RESULT;

/** dwKind picks the member. */
typedef union ZAFO_DVR_ALARM_2810_BODY {
    uint8_t byEightFlags[8]; /**< Kinds 1 and 3. */
    uint8_t byFourFlags[4];  /**< Kind 2. */
    uint8_t byData[48];      /**< Any other kind, as the device sent it. */
} ZAFO_DVR_ALARM_2810_BODY;

typedef struct ZAFO_DVR_ALARM_2810_INFO {
    uint32_t dwKind;
    ZAFO_DVR_ALARM_2810_BODY uBody;
    uint8_t byReserved52[36];
} ZAFO_DVR_ALARM_2810_INFO;

typedef struct ZAFO_DVR_ALARM_2900_INFO {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5[2];
    uint8_t byField7;
    char sText[32]; /**< No terminator when it is full. */
    uint8_t byField40[32];
    uint32_t dwDataLength;
    uint8_t byField76[28];
    uint8_t byField104[2];
    uint8_t byField106;
    uint8_t byReserved107;
    const uint8_t* pData;
} ZAFO_DVR_ALARM_2900_INFO;

#endif
