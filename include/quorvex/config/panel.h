/* The settings and states of alarm panels. */
#ifndef QUORVEX_CONFIG_PANEL_H
#define QUORVEX_CONFIG_PANEL_H

#include <quorvex/config/panel_lists.h>
#include <quorvex/panel_alarms.h>

enum {
    ZAFO_CFG_SET_1180 = 1180,
    ZAFO_CFG_GET_1181 = 1181, /**< ZAFO_DVR_CFG1180 */
    ZAFO_CFG_SET_1182 = 1182,
    ZAFO_CFG_GET_1183 = 1183, /**< ZAFO_DVR_CFG1182 */
    ZAFO_CFG_SET_1184 = 1184,
    ZAFO_CFG_GET_1185 = 1185, /**< ZAFO_DVR_CFG1184 */
    ZAFO_CFG_SET_1186 = 1186,
    ZAFO_CFG_GET_1187 = 1187, /**< ZAFO_DVR_CFG1186 */
    ZAFO_CFG_SET_1188 = 1188,
    ZAFO_CFG_GET_1189 = 1189, /**< ZAFO_DVR_CFG1188 */
    ZAFO_CFG_GET_1190 = 1190, /**< ZAFO_DVR_CFG1190 */
    ZAFO_CFG_GET_1191 = 1191, /**< ZAFO_DVR_CFG1191 */
    ZAFO_CFG_SET_1192 = 1192,
    ZAFO_CFG_GET_1193 = 1193, /**< ZAFO_DVR_CFG1192 */
    ZAFO_CFG_SET_1194 = 1194,
    ZAFO_CFG_GET_1195 = 1195, /**< ZAFO_DVR_CFG1194 */
    ZAFO_CFG_GET_1196 = 1196, /**< ZAFO_DVR_CFG1196 */
    ZAFO_CFG_SET_1197 = 1197,
    ZAFO_CFG_GET_1198 = 1198, /**< ZAFO_DVR_CFG1198 */
    ZAFO_CFG_SET_1199 = 1199,
    ZAFO_CFG_GET_1204 = 1204, /**< ZAFO_DVR_CFG1204 */
    ZAFO_CFG_SET_1205 = 1205,
    ZAFO_CFG_GET_2001 = 2001, /**< ZAFO_DVR_CFG2001 */
    ZAFO_CFG_SET_2002 = 2002,
    ZAFO_CFG_GET_2005 = 2005, /**< ZAFO_DVR_CFG2005 */
    ZAFO_CFG_SET_2006 = 2006,
    ZAFO_CFG_GET_2007 = 2007, /**< ZAFO_DVR_CFG2007 */
    ZAFO_CFG_SET_2008 = 2008,
    ZAFO_CFG_GET_2009 = 2009, /**< ZAFO_DVR_CFG2009 */
    ZAFO_CFG_SET_2010 = 2010,
    ZAFO_CFG_GET_2011 = 2011, /**< ZAFO_DVR_CFG2011 */
    ZAFO_CFG_SET_2012 = 2012,
    ZAFO_CFG_GET_2015 = 2015, /**< ZAFO_DVR_CFG2015 */
    ZAFO_CFG_SET_2016 = 2016,
    ZAFO_CFG_GET_2018 = 2018, /**< ZAFO_DVR_CFG2018 */
    ZAFO_CFG_SET_2019 = 2019,
    ZAFO_CFG_GET_2020 = 2020, /**< ZAFO_DVR_CFG2020 */
    ZAFO_CFG_GET_2021 = 2021, /**< ZAFO_DVR_CFG2021 */
    ZAFO_CFG_SET_2022 = 2022,
    ZAFO_CFG_GET_2023 = 2023, /**< ZAFO_DVR_CFG2023 */
    ZAFO_CFG_GET_2030 = 2030, /**< ZAFO_DVR_CFG2030 */
    ZAFO_CFG_SET_2031 = 2031,
    ZAFO_CFG_GET_2032 = 2032, /**< ZAFO_DVR_CFG2032 */
    ZAFO_CFG_SET_2033 = 2033,
    ZAFO_CFG_GET_2037 = 2037, /**< ZAFO_DVR_CFG2037 */
    ZAFO_CFG_SET_2038 = 2038,
    ZAFO_CFG_GET_2039 = 2039, /**< ZAFO_DVR_CFG2039 */
    ZAFO_CFG_SET_2040 = 2040,
    ZAFO_CFG_GET_2044 = 2044, /**< ZAFO_DVR_CFG2044 */
    ZAFO_CFG_SET_2045 = 2045,
    ZAFO_CFG_GET_2046 = 2046, /**< ZAFO_DVR_CFG2046 */
    ZAFO_CFG_SET_2047 = 2047,
    ZAFO_CFG_GET_2048 = 2048, /**< ZAFO_DVR_CFG2048; read only */
    ZAFO_CFG_GET_2050 = 2050, /**< ZAFO_DVR_CFG2050; a batch call, by one uint32_t. */
    ZAFO_CFG_GET_2051 = 2051, /**< ZAFO_DVR_CFG2051 */
    ZAFO_CFG_SET_2052 = 2052,
    ZAFO_CFG_GET_2053 = 2053, /**< ZAFO_DVR_CFG2053 */
    ZAFO_CFG_SET_2054 = 2054,
    ZAFO_CFG_GET_2055 = 2055, /**< ZAFO_DVR_CFG2055 */
    ZAFO_CFG_SET_2056 = 2056,
    ZAFO_CFG_GET_2061 = 2061, /**< ZAFO_DVR_CFG2061 */
    ZAFO_CFG_SET_2062 = 2062,
    ZAFO_CFG_GET_2063 = 2063 /**< ZAFO_DVR_SENSOR_ALARM */
};

typedef struct ZAFO_DVR_CFG1180 {
    uint32_t dwSize;
    uint8_t byField4[32];
    uint8_t byField36;
    uint8_t byField37;
    uint8_t byField38;
    uint8_t byField39;
    float fField40;
    float fField44;
    float fField48;
    float fField52;
    float fField56;
    float fField60;
    uint32_t dwField64;
    float fField68;
    uint8_t byField72;
    uint8_t byReserved73[115];
} ZAFO_DVR_CFG1180;

/** Only the low 16 bits of dwField40 and dwField44 travel. */
typedef struct ZAFO_DVR_CFG1186 {
    uint32_t dwSize;
    uint8_t byField4[32];
    uint16_t wField36;
    uint8_t byReserved38[2];
    uint32_t dwField40;
    uint32_t dwField44[32];
    uint8_t byReserved172[448];
} ZAFO_DVR_CFG1186;

typedef struct ZAFO_DVR_CFG1188 {
    uint32_t dwSize;
    uint8_t byField4[32];
    uint16_t wField36;
    uint16_t wField38;
    uint32_t dwField40;
    uint8_t byField44;
    uint8_t byField45;
    uint8_t byField46;
    uint8_t byField47;
    uint8_t byField48;
    uint8_t byField49;
    uint8_t byReserved50[38];
} ZAFO_DVR_CFG1188;

typedef struct ZAFO_DVR_CFG1190 {
    uint32_t dwSize;
    uint8_t byField4[512];    /**< Flags, each 0 or 1. */
    uint8_t byField516[512];  /**< Flags, each 0 or 1. */
    uint8_t byField1028[512]; /**< Flags, each 0 or 1. */
    uint8_t byField1540[512]; /**< Flags, each 0 or 1. */
    uint8_t byField2052[32];  /**< Flags, each 0 or 1. */
    uint8_t byField2084[512]; /**< Flags, each 0 or 1. */
    uint8_t byReserved2596[56];
} ZAFO_DVR_CFG1190;

typedef struct ZAFO_DVR_CFG1191 {
    uint32_t dwSize;
    uint8_t byField4[8]; /**< Flags, each 0 or 1. */
    uint8_t byReserved12[92];
} ZAFO_DVR_CFG1191;

typedef struct ZAFO_DVR_CFG1192 {
    uint32_t dwSize;
    uint8_t byField4[32];  /**< Flags, each 0 or 1. */
    uint8_t byField36[32]; /**< Flags, each 0 or 1. */
    uint8_t byField68[32]; /**< Flags, each 0 or 1. */
    uint8_t byField100[8]; /**< Flags, each 0 or 1. */
    uint8_t byField108;
    uint8_t byReserved109[63];
} ZAFO_DVR_CFG1192;

typedef struct ZAFO_DVR_CFG1194_ENTRY {
    uint32_t dwField0;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12;
    uint8_t byField16;
    uint8_t byField17;
    uint8_t byField18;
    uint8_t byReserved19[5];
    uint8_t byField24;
    uint8_t byField25;
    uint8_t byField26;
    uint8_t byReserved27[17];
} ZAFO_DVR_CFG1194_ENTRY;

typedef struct ZAFO_DVR_CFG1194 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[7];
    uint32_t dwField12;
    ZAFO_DVR_CFG1194_ENTRY struEntry[32];
} ZAFO_DVR_CFG1194;

typedef struct ZAFO_DVR_CFG1196 {
    uint32_t dwSize;
    uint8_t byField4[32];
    uint8_t byField36;
    uint8_t byField37;
    uint16_t wField38;
    uint8_t byField40;
    uint8_t byReserved41[31];
} ZAFO_DVR_CFG1196;

typedef struct ZAFO_DVR_CFG1198_ENTRY {
    uint8_t byField0[68];
    uint8_t byReserved68[6];
    uint8_t byField74[6];
    uint8_t byReserved80[32];
} ZAFO_DVR_CFG1198_ENTRY;

typedef struct ZAFO_DVR_CFG1198 {
    uint32_t dwSize;
    ZAFO_DVR_CFG1198_ENTRY struEntry[4];
    uint16_t wField452;
    uint16_t wField454;
    uint8_t byField456[20];
} ZAFO_DVR_CFG1198;

typedef struct ZAFO_DVR_CFG1204 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6[12];
    uint16_t wField18;
} ZAFO_DVR_CFG1204;

typedef struct ZAFO_DVR_CFG2001 {
    uint32_t dwSize;
    uint16_t wField4;
    uint16_t wField6;
    uint8_t byField8;
    uint8_t byField9;
    uint8_t byField10;
    uint8_t byField11;
    uint16_t wField12;
    uint8_t byReserved14;
    uint8_t byMode;
    uint32_t dwField16; /**< In modes 0 and 1 only. */
    uint8_t byReserved20[16];
    uint8_t byField36;
    uint8_t byField37;
    uint8_t byField38;
    uint8_t byField39;
    uint8_t byReserved40[624];
} ZAFO_DVR_CFG2001;

typedef struct ZAFO_DVR_CFG2005_ENTRY {
    uint32_t dwSize;
    ZAFO_DVR_IPADDR struAddress4;
    uint16_t wField148;
    uint8_t byField150[66];
    uint8_t byField216[40];
} ZAFO_DVR_CFG2005_ENTRY;

typedef struct ZAFO_DVR_CFG2005 {
    uint32_t dwSize;
    ZAFO_DVR_CFG2005_ENTRY struEntry[4];
    uint8_t byField1028[32];
    uint8_t byField1060[24];
    uint8_t byField1084[16];
    uint8_t byField1100;
    uint8_t byField1101;
    uint8_t byField1102;
    uint8_t byReserved1103;
    uint8_t byField1104[32];
    ZAFO_DVR_IPADDR struAddress1136;
    uint8_t byReserved1280[64];
} ZAFO_DVR_CFG2005;

typedef struct ZAFO_DVR_CFG2007 {
    uint32_t dwSize;
    ZAFO_DVR_CFG2005_ENTRY struEntry[4];
    uint8_t byReserved1028[32];
} ZAFO_DVR_CFG2007;

typedef struct ZAFO_DVR_CFG2009 {
    uint32_t dwSize;
    uint8_t byField4[38];
    uint8_t byReserved42[2];
    uint16_t wField44;
    uint16_t wField46;
    uint8_t byReserved48[64];
} ZAFO_DVR_CFG2009;

typedef struct ZAFO_DVR_CFG2011 {
    uint32_t dwSize;
    uint8_t byField4[548];
} ZAFO_DVR_CFG2011;

typedef struct ZAFO_DVR_CFG2015_ENTRY {
    uint8_t byField0;
    uint8_t byReserved1[3];
    uint16_t wField4;
    uint8_t byField6[5];
    uint8_t byReserved11;
    uint16_t wField12;
    uint8_t byField14[5];
    uint8_t byReserved19;
} ZAFO_DVR_CFG2015_ENTRY;

typedef struct ZAFO_DVR_CFG2015 {
    uint32_t dwSize;
    ZAFO_DVR_CFG2015_ENTRY struEntry[3];
    uint8_t byReserved64[64];
} ZAFO_DVR_CFG2015;

typedef struct ZAFO_DVR_CFG2018 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    uint8_t byField8[48];
    uint8_t byReserved56[48];
} ZAFO_DVR_CFG2018;

typedef struct ZAFO_DVR_CFG2020 {
    uint16_t wField0;
    uint8_t byField2[5];
    uint8_t byReserved7;
} ZAFO_DVR_CFG2020;

typedef struct ZAFO_DVR_CFG2021 {
    uint32_t dwSize;
    uint8_t byField4[528];
    uint8_t byReserved532[128];
} ZAFO_DVR_CFG2021;

typedef struct ZAFO_DVR_CFG2023 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byReserved6[62];
} ZAFO_DVR_CFG2023;

typedef struct ZAFO_DVR_CFG2030 {
    uint32_t dwSize;
    uint8_t byField4[225];
    uint8_t byReserved229[3];
    uint8_t byField232[104];
    uint8_t byReserved336[512];
} ZAFO_DVR_CFG2030;

typedef struct ZAFO_DVR_CFG2032 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byReserved7;
    uint32_t dwField8;
    uint32_t dwField12;
    uint32_t dwField16;
    uint8_t byReserved20[256];
} ZAFO_DVR_CFG2032;

typedef struct ZAFO_DVR_CFG2037 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12[32];
    uint32_t dwField140[32];
    uint8_t byReserved268[128];
} ZAFO_DVR_CFG2037;

typedef struct ZAFO_DVR_CFG2039 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12;
    uint32_t dwField16[32];
    uint32_t dwField144[32];
    uint32_t dwField272;
    uint8_t byReserved276[60];
} ZAFO_DVR_CFG2039;

typedef struct ZAFO_DVR_CFG2044 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[15];
} ZAFO_DVR_CFG2044;

typedef struct ZAFO_DVR_CFG2046 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byField7;
    uint16_t wField8;
    uint16_t wField10;
    uint8_t byReserved12[32];
} ZAFO_DVR_CFG2046;

typedef struct ZAFO_DVR_CFG2048 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byReserved7[253];
} ZAFO_DVR_CFG2048;

typedef struct ZAFO_DVR_CFG2050_KIND1 {
    uint32_t dwField0[17];
    uint8_t byReserved68[4];
    uint32_t dwField72[3];
    uint8_t byReserved84[4];
    uint32_t dwField88[3];
    uint8_t byReserved100[4];
    uint32_t dwField104[4];
    uint8_t byReserved120[4];
    uint32_t dwField124[3];
    uint8_t byReserved136[4];
    uint32_t dwField140[3];
    uint8_t byReserved152[4];
    uint32_t dwField156[4];
    uint8_t byReserved172[4];
    uint32_t dwField176[3];
    uint8_t byReserved188[4];
    uint32_t dwField192[3];
    uint8_t byReserved204[4];
    uint32_t dwField208[3];
    uint8_t byReserved220[4];
    uint32_t dwField224[5];
    uint8_t byReserved244[4];
    uint32_t dwField248[3];
    uint8_t byField260[5];
    uint8_t byReserved265[3];
} ZAFO_DVR_CFG2050_KIND1;

typedef struct ZAFO_DVR_CFG2050_KIND2 {
    uint32_t dwField0[8];
    uint8_t byReserved32[4];
    uint32_t dwField36[11];
} ZAFO_DVR_CFG2050_KIND2;

typedef struct ZAFO_DVR_CFG2050_KIND3 {
    uint32_t dwField0;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12;
    uint32_t dwField16;
} ZAFO_DVR_CFG2050_KIND3;

typedef struct ZAFO_DVR_CFG2050_KIND4 {
    uint32_t dwField0;
    uint32_t dwField4;
} ZAFO_DVR_CFG2050_KIND4;

typedef struct ZAFO_DVR_CFG2050_KIND5 {
    uint32_t dwField0;
    uint32_t dwField4;
    uint8_t byField8;
    uint8_t byReserved9[3];
} ZAFO_DVR_CFG2050_KIND5;

typedef struct ZAFO_DVR_CFG2050_KIND6 {
    uint32_t dwField0[13];
    uint8_t byReserved52[4];
    uint32_t dwField56[3];
    uint8_t byReserved68[4];
    uint32_t dwField72[3];
    uint8_t byReserved84[4];
    uint32_t dwField88[3];
    uint8_t byReserved100[4];
    uint32_t dwField104[69];
} ZAFO_DVR_CFG2050_KIND6;

typedef struct ZAFO_DVR_CFG2050_KIND7 {
    uint32_t dwField0;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12;
} ZAFO_DVR_CFG2050_KIND7;

typedef union ZAFO_DVR_CFG2050_UNION {
    uint8_t byRoom[512];
    ZAFO_DVR_CFG2050_KIND1 struKind1;
    ZAFO_DVR_CFG2050_KIND2 struKind2;
    ZAFO_DVR_CFG2050_KIND3 struKind3;
    ZAFO_DVR_CFG2050_KIND4 struKind4;
    ZAFO_DVR_CFG2050_KIND5 struKind5;
    ZAFO_DVR_CFG2050_KIND6 struKind6;
    ZAFO_DVR_CFG2050_KIND7 struKind7;
} ZAFO_DVR_CFG2050_UNION;

typedef struct ZAFO_DVR_CFG2050 {
    uint32_t dwSize;
    uint8_t byKind;
    uint8_t byReserved5[3];
    ZAFO_DVR_CFG2050_UNION uByKind; /**< Not carried for any other kind. */
    uint8_t byReserved520[32];
} ZAFO_DVR_CFG2050;

typedef struct ZAFO_DVR_CFG2051_KIND1 {
    uint32_t dwField0;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12;
    uint32_t dwField16;
    uint32_t dwField20;
    uint32_t dwField24;
    uint32_t dwField28;
    uint32_t dwField32;
} ZAFO_DVR_CFG2051_KIND1;

typedef struct ZAFO_DVR_CFG2051_KIND2 {
    uint32_t dwField0;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12;
} ZAFO_DVR_CFG2051_KIND2;

typedef union ZAFO_DVR_CFG2051_UNION {
    uint8_t byRoom[100];
    ZAFO_DVR_CFG2051_KIND1 struKind1;
    ZAFO_DVR_CFG2051_KIND2 struKind2;
} ZAFO_DVR_CFG2051_UNION;

typedef struct ZAFO_DVR_CFG2051 {
    uint32_t dwSize;
    uint8_t byKind;
    uint8_t byReserved5[3];
    ZAFO_DVR_CFG2051_UNION uByKind; /**< Not carried for any other kind. */
    uint8_t byReserved108[32];
} ZAFO_DVR_CFG2051;

typedef struct ZAFO_DVR_CFG2053 {
    uint32_t dwSize;
    uint8_t byField4[512]; /**< Flags, each 0 or 1. */
    uint8_t byField516[8]; /**< Flags, each 0 or 1. */
    uint8_t byField524[64];
    uint8_t byField588[8];
    uint8_t byReserved596[56];
} ZAFO_DVR_CFG2053;

typedef struct ZAFO_DVR_CFG2055 {
    uint32_t dwSize;
    uint8_t byField4[32];
    uint16_t wField36;
    uint16_t wField38;
    uint16_t wField40;
    uint8_t byReserved42[62];
} ZAFO_DVR_CFG2055;

typedef struct ZAFO_DVR_CFG2061 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[31];
} ZAFO_DVR_CFG2061;

#endif
