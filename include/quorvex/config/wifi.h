/* A device's wireless network. */
#ifndef QUORVEX_CONFIG_WIFI_H
#define QUORVEX_CONFIG_WIFI_H

#include <quorvex/types.h>

enum {
    ZAFO_CFG_GET_WIFI_AP_LIST = 305, /**< ZAFO_DVR_WIFI_AP_LIST */
    ZAFO_CFG_GET_WIFI = 307,         /**< ZAFO_DVR_WIFI_CFG */
    ZAFO_CFG_SET_WIFI = 306,
    ZAFO_CFG_GET_309 = 309, /**< ZAFO_DVR_CFG309 */
    ZAFO_CFG_SET_309 = 308,
    ZAFO_CFG_GET_310 = 310 /**< ZAFO_DVR_CFG310; per channel */
};

typedef struct ZAFO_DVR_WIFI_ACCESS_POINT {
    char sNetworkName[32];
    uint32_t dwField32[5];
} ZAFO_DVR_WIFI_ACCESS_POINT;

/** dwCount is the device's, and may be more than the list holds. */
typedef struct ZAFO_DVR_WIFI_AP_LIST {
    uint32_t dwSize;
    uint32_t dwCount;
    ZAFO_DVR_WIFI_ACCESS_POINT struAccessPoint[20];
} ZAFO_DVR_WIFI_AP_LIST;

typedef struct ZAFO_DVR_WIFI_FOUR_KEYS {
    uint32_t dwField0;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12;
    char sKey[4][33];
} ZAFO_DVR_WIFI_FOUR_KEYS;

typedef struct ZAFO_DVR_WIFI_ONE_KEY {
    uint32_t dwField0;
    char sKey[63];
    uint8_t byField67;
} ZAFO_DVR_WIFI_ONE_KEY;

/** Sub-mode 1 carries every member, 0 all but byField6 and byField7, and 2 byField4 and byField8. */
typedef struct ZAFO_DVR_WIFI_SUB_MODE {
    uint8_t byField0;
    uint8_t bySubMode;
    uint8_t byReserved2[2];
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byField7;
    uint8_t byField8[64];
    uint8_t byField72[32];
} ZAFO_DVR_WIFI_SUB_MODE;

/** By dwSecurityMode: struFourKeys for 1, struOneKey for 2 and 4, struSubMode for 3 and 5, else none. */
typedef union ZAFO_DVR_WIFI_SECURITY {
    uint8_t byReserved0[148];
    ZAFO_DVR_WIFI_FOUR_KEYS struFourKeys;
    ZAFO_DVR_WIFI_ONE_KEY struOneKey;
    ZAFO_DVR_WIFI_SUB_MODE struSubMode;
} ZAFO_DVR_WIFI_SECURITY;

/** The addresses are dotted IPv4 text. */
typedef struct ZAFO_DVR_WIFI_CFG {
    uint32_t dwSize;
    char sAddress1[16];
    char sAddress2[16];
    uint8_t byHardwareAddress[6];
    uint8_t byReserved42[2];
    uint32_t dwField44;
    uint32_t dwField48;
    char sAddress3[16];
    char sAddress4[16];
    char sAddress5[16];
    uint8_t byReserved100[8];
    char sNetworkName[32];
    uint32_t dwField140;
    uint32_t dwSecurityMode;
    ZAFO_DVR_WIFI_SECURITY uSecurity;
} ZAFO_DVR_WIFI_CFG;

typedef struct ZAFO_DVR_CFG309 {
    uint32_t dwSize;
    uint32_t dwField4;
} ZAFO_DVR_CFG309;

typedef struct ZAFO_DVR_CFG310 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    uint32_t dwField8;
    uint8_t byReserved12[244];
} ZAFO_DVR_CFG310;

#endif
