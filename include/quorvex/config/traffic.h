/* The settings of traffic cameras. */
#ifndef QUORVEX_CONFIG_TRAFFIC_H
#define QUORVEX_CONFIG_TRAFFIC_H

#include <quorvex/types.h>

enum {
    ZAFO_CFG_GET_5060 = 5060, /**< ZAFO_DVR_CFG5060 */
    ZAFO_CFG_GET_5063 = 5063, /**< ZAFO_DVR_CFG5063 */
    ZAFO_CFG_SET_5063 = 5064,
    ZAFO_CFG_GET_5065 = 5065, /**< ZAFO_DVR_CFG5065 */
    ZAFO_CFG_SET_5065 = 5066,
    ZAFO_CFG_GET_5069 =
        5069, /**< ZAFO_DVR_CFG5069; also through ZAFO_DVR_GetDeviceConfig, by one uint32_t channel */
    ZAFO_CFG_GET_5070 = 5070, /**< ZAFO_DVR_CFG5070 */
    ZAFO_CFG_SET_5070 = 5071,
    ZAFO_CFG_GET_5077 = 5077, /**< ZAFO_DVR_CFG5077 */
    ZAFO_CFG_GET_5078 = 5078, /**< ZAFO_DVR_CFG5078 */
    ZAFO_CFG_SET_5078 = 5079
};

/** For ZAFO_DVR_GetDeviceConfig and ZAFO_DVR_SetDeviceConfig. */
enum {
    ZAFO_CFG_GET_ITS_OVERLAP = 5072, /**< ZAFO_DVR_ITS_OVERLAP_CFG by ZAFO_DVR_ITS_OVERLAP_COND */
    ZAFO_CFG_SET_ITS_OVERLAP = 5073,
    ZAFO_CFG_GET_5081 = 5081 /**< ZAFO_DVR_CFG5081 by ZAFO_DVR_COND5081 */
};

typedef struct ZAFO_DVR_CFG5060 {
    uint32_t dwSize;
    char sField4[32];
    char sField36[32];
    char sField68[32];
    char sField100[32];
    char sField132[32];
    char sField164[32];
    uint8_t byReserved196[252];
} ZAFO_DVR_CFG5060;

typedef struct ZAFO_DVR_CFG5063 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    uint32_t dwField8;
    uint32_t dwField12;
    uint32_t dwField16;
    uint32_t dwField20;
    uint32_t dwField24;
    uint32_t dwField28;
    uint16_t wField32;
    uint8_t byReserved34[30];
} ZAFO_DVR_CFG5063;

typedef struct ZAFO_DVR_ITS_DEV_ADDR {
    char sIPv4[16];
    uint8_t byReserved16[128];
    uint16_t wField144;
    uint8_t byReserved146[2];
    uint32_t dwField148;
    uint8_t byField152;
    uint8_t byField153;
    uint16_t wField154;
    uint32_t dwField156;
} ZAFO_DVR_ITS_DEV_ADDR;

typedef struct ZAFO_DVR_CFG5065 {
    uint32_t dwSize;
    ZAFO_DVR_ITS_DEV_ADDR struDevice1;
    uint8_t byReserved164[24];
    ZAFO_DVR_ITS_DEV_ADDR struDevice2;
    uint8_t byReserved348[24];
} ZAFO_DVR_CFG5065;

typedef struct ZAFO_DVR_ITS_IP_RECORD {
    uint32_t dwField0;
    uint32_t dwField4;
    uint16_t wField8[7];
    uint8_t byReserved22[2];
    uint16_t wField24[7];
    uint8_t byReserved38[2];
    char sIPv4[16];
} ZAFO_DVR_ITS_IP_RECORD;

typedef struct ZAFO_DVR_ITS_LANE {
    uint8_t byField0;
    uint8_t byField1;
    uint8_t byField2;
    uint8_t byReserved3;
    uint32_t dwField4;
    uint32_t dwField8;
    ZAFO_DVR_IPADDR struAddress[6];
    uint32_t dwField876;
    uint8_t byField880;
    uint8_t byReserved881[11];
} ZAFO_DVR_ITS_LANE;

typedef struct ZAFO_DVR_CFG5069 {
    uint32_t dwSize;
    char sField4[32];
    uint32_t dwField36;
    ZAFO_DVR_ITS_IP_RECORD struDevice1;
    uint8_t byReserved96[128];
    ZAFO_DVR_ITS_IP_RECORD struDevice2;
    uint8_t byReserved280[128];
    uint32_t dwField408;
    uint32_t dwField412;
    uint32_t dwField416;
    uint32_t dwField420;
    uint32_t dwField424[33][3];
    ZAFO_DVR_ITS_LANE struLane[64];
    uint8_t byField57908[160];
    uint8_t byField58068[96];
    uint32_t dwField58164;
    uint8_t byFlag[8];
    uint8_t byReserved58176[36];
} ZAFO_DVR_CFG5069;

typedef struct ZAFO_DVR_CFG5070 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    char sField8[48];
    char sField56[48];
    uint8_t byField104;
    char sField105[48];
    uint8_t byReserved153[15];
} ZAFO_DVR_CFG5070;

typedef struct ZAFO_DVR_CFG5077 {
    uint32_t dwSize;
    uint16_t wField4;
    uint8_t byField6;
    uint8_t byReserved7;
    uint32_t dwField8;
    uint8_t byReserved12[128];
} ZAFO_DVR_CFG5077;

typedef struct ZAFO_DVR_CFG5078_ENTRY {
    char sField0[48];
    char sField48[48];
    char sField96[32];
    uint8_t byField128;
    uint8_t byField129;
    uint16_t wField130;
    uint8_t byField132;
    uint8_t byField133;
    uint8_t byField134;
    uint8_t byField135;
    uint8_t byField136;
    uint8_t byReserved137[95];
} ZAFO_DVR_CFG5078_ENTRY;

typedef struct ZAFO_DVR_CFG5078 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[135];
    ZAFO_DVR_CFG5078_ENTRY struEntry[4];
} ZAFO_DVR_CFG5078;

typedef struct ZAFO_DVR_ITS_OVERLAP_COND {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint8_t byReserved12[16];
} ZAFO_DVR_ITS_OVERLAP_COND;

typedef struct ZAFO_DVR_ITS_OVERLAP_ITEM {
    uint8_t byReserved0[2];
    uint8_t byField2;
    uint8_t byField3;
    uint8_t byField4;
    uint8_t byReserved5[15];
} ZAFO_DVR_ITS_OVERLAP_ITEM;

/** The text that a camera lays over its pictures. */
typedef struct ZAFO_DVR_ITS_OVERLAP_CFG {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    ZAFO_DVR_ITS_OVERLAP_ITEM struItem[50];
    uint32_t dwField1008;
    uint32_t dwField1012;
    uint16_t wField1016;
    uint16_t wField1018;
    uint16_t wField1020;
    uint16_t wField1022;
    uint16_t wField1024;
    uint8_t byReserved1026[2];
    uint32_t dwField1028;
    uint32_t dwField1032;
    uint8_t byField1036;
    uint8_t byReserved1037[31];
    char sField1068[128];
    char sField1196[32];
    char sField1228[32];
    char sField1260[32];
    char sField1292[32];
    char sField1324[32];
    uint8_t byReserved1356[32];
    char sField1388[44];
    char sField1432[32];
    uint8_t byReserved1464[96];
} ZAFO_DVR_ITS_OVERLAP_CFG;

typedef struct ZAFO_DVR_COND5081 {
    uint32_t dwField0;
    uint32_t dwField4;
    uint8_t byField8[256];
} ZAFO_DVR_COND5081;

typedef struct ZAFO_DVR_CFG5081 {
    uint32_t dwSize;
    char sField4[32];
    uint32_t dwField36;
    ZAFO_DVR_ITS_IP_RECORD struDevice1;
    uint8_t byReserved96[128];
    ZAFO_DVR_ITS_IP_RECORD struDevice2;
    uint8_t byReserved280[128];
    uint32_t dwField408;
    uint32_t dwField412;
    uint32_t dwField416;
    uint32_t dwField420;
    uint32_t dwField424[33][3];
    uint8_t byField820[160];
    uint8_t byField980[96];
    uint32_t dwField1076;
    uint8_t byField1080[256];
} ZAFO_DVR_CFG5081;

#endif
