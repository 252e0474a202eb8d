/* Settings that are known by their numbers only: commands 6001 to 6405. Those up to 6100, and 6201, want
 * a buffer of exactly their record's size. */
#ifndef QUORVEX_CONFIG_SETTINGS6000_H
#define QUORVEX_CONFIG_SETTINGS6000_H

#include <quorvex/shapes.h>

enum {
    ZAFO_CFG_GET_6001 = 6001, /**< ZAFO_DVR_CFG6001 */
    ZAFO_CFG_SET_6001 = 6002,
    ZAFO_CFG_GET_6005 = 6005, /**< ZAFO_DVR_CFG6005 */
    ZAFO_CFG_SET_6005 = 6006,
    ZAFO_CFG_SET_6008 = 6008, /**< ZAFO_DVR_CFG6008 */
    ZAFO_CFG_GET_6009 = 6009, /**< ZAFO_DVR_CFG6009 */
    ZAFO_CFG_SET_6012 = 6012, /**< ZAFO_DVR_CFG6012 */
    ZAFO_CFG_GET_6013 = 6013, /**< ZAFO_DVR_CFG6013 */
    ZAFO_CFG_SET_6013 = 6014,
    ZAFO_CFG_GET_6100 = 6100, /**< ZAFO_DVR_CFG6100 */
    ZAFO_CFG_GET_6101 = 6101, /**< ZAFO_DVR_CFG6101 */
    ZAFO_CFG_GET_6102 = 6102, /**< ZAFO_DVR_CFG6102 */
    ZAFO_CFG_GET_6105 = 6105, /**< ZAFO_DVR_CFG6105, in a batch by ZAFO_DVR_DEFAULT_VIDEO_COND */
    ZAFO_CFG_GET_6109 = 6109, /**< ZAFO_DVR_CFG6109 */
    ZAFO_CFG_SET_6109 = 6110,
    ZAFO_CFG_GET_6111 = 6111, /**< ZAFO_DVR_CFG6111 */
    ZAFO_CFG_SET_6111 = 6112,
    ZAFO_CFG_GET_6113 = 6113, /**< ZAFO_DVR_CFG6113 */
    ZAFO_CFG_GET_6114 = 6114, /**< ZAFO_DVR_CFG6114 */
    ZAFO_CFG_SET_6114 = 6115,
    ZAFO_CFG_GET_6116 = 6116, /**< ZAFO_DVR_CFG6116 */
    ZAFO_CFG_SET_6116 = 6117,
    ZAFO_CFG_GET_6124 = 6124, /**< ZAFO_DVR_CFG6124 */
    ZAFO_CFG_SET_6124 = 6125,
    ZAFO_CFG_GET_6126 = 6126, /**< ZAFO_DVR_CFG6126 */
    ZAFO_CFG_GET_6127 = 6127, /**< ZAFO_DVR_CFG6127 */
    ZAFO_CFG_SET_6127 = 6128,
    ZAFO_CFG_GET_6130 = 6130, /**< ZAFO_DVR_CFG6130 */
    ZAFO_CFG_SET_6130 = 6131,
    ZAFO_CFG_GET_6132 = 6132, /**< ZAFO_DVR_CFG6132 */
    ZAFO_CFG_SET_6132 = 6133,
    ZAFO_CFG_GET_6134 = 6134, /**< ZAFO_DVR_CFG6134 */
    ZAFO_CFG_SET_6134 = 6135,
    ZAFO_CFG_GET_6136 = 6136, /**< ZAFO_DVR_CFG6136 */
    ZAFO_CFG_SET_6136 = 6137,
    ZAFO_CFG_GET_6140 = 6140, /**< ZAFO_DVR_CFG6140 */
    ZAFO_CFG_SET_6140 = 6141,
    ZAFO_CFG_GET_6147 = 6147, /**< ZAFO_DVR_CFG6147, in a batch by ZAFO_DVR_COND6147 */
    ZAFO_CFG_GET_6201 = 6201, /**< ZAFO_DVR_CFG6201 */
    ZAFO_CFG_GET_6401 = 6401, /**< ZAFO_DVR_CFG6401 */
    ZAFO_CFG_SET_6401 = 6402,
    ZAFO_CONTROL_6403 = 6403, /**< ZAFO_DVR_CONTROL6403 */
    ZAFO_CONTROL_6404 = 6404, /**< ZAFO_DVR_COND6405 */
    ZAFO_CFG_GET_6405 = 6405  /**< ZAFO_DVR_CFG6405, as a batch of one ZAFO_DVR_COND6405 */
};

typedef struct ZAFO_DVR_CFG6001 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[35];
} ZAFO_DVR_CFG6001;

typedef struct ZAFO_DVR_CFG6005 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[7];
} ZAFO_DVR_CFG6005;

typedef struct ZAFO_DVR_CFG6008 {
    uint32_t dwSize;
    char sField4[16];
    char sField20[16];
    uint8_t byReserved36[32];
} ZAFO_DVR_CFG6008;

typedef struct ZAFO_DVR_CFG6009 {
    uint32_t dwSize;
    uint32_t dwField4[4];
    uint8_t byReserved20[32];
} ZAFO_DVR_CFG6009;

typedef struct ZAFO_DVR_CFG6012 {
    uint32_t dwSize;
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wField148;
    uint8_t byReserved150[126];
} ZAFO_DVR_CFG6012;

typedef struct ZAFO_DVR_CFG6013_ENTRY {
    uint8_t byField0;
    uint8_t byField1;
    uint16_t wField2;
    uint32_t dwField4;
    uint8_t byField8;
    uint8_t byReserved9[7];
} ZAFO_DVR_CFG6013_ENTRY;

typedef struct ZAFO_DVR_CFG6013 {
    uint32_t dwSize;
    ZAFO_DVR_CFG6013_ENTRY struEntry[64];
} ZAFO_DVR_CFG6013;

typedef struct ZAFO_DVR_CFG6100 {
    uint32_t dwSize;
    uint32_t dwField4[4];
    uint8_t byReserved20[64];
} ZAFO_DVR_CFG6100;

typedef struct ZAFO_DVR_CFG6101 {
    uint32_t dwSize;
    uint8_t byField4[2560];
} ZAFO_DVR_CFG6101;

typedef struct ZAFO_DVR_CFG6102 {
    uint32_t dwSize;
    uint8_t byField4[1280];
} ZAFO_DVR_CFG6102;

typedef struct ZAFO_DVR_DEFAULT_VIDEO_COND {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint8_t byReserved12[32];
} ZAFO_DVR_DEFAULT_VIDEO_COND;

typedef struct ZAFO_DVR_CFG6105 {
    uint32_t dwField0[6];
    uint8_t byReserved24[12];
} ZAFO_DVR_CFG6105;

typedef struct ZAFO_DVR_CFG6109 {
    uint32_t dwSize;
    uint8_t byField4[3];
    uint8_t byReserved7[61];
} ZAFO_DVR_CFG6109;

typedef struct ZAFO_DVR_CFG6111 {
    uint32_t dwSize;
    uint16_t wField4;
    uint16_t wField6;
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wField152;
    uint16_t wField154;
    uint8_t byReserved156[12];
    uint16_t wField168;
    uint16_t wField170;
    uint8_t byReserved172[12];
    uint16_t wField184;
    uint16_t wField186;
    uint8_t byReserved188[12];
    uint8_t byField200[64];
    uint8_t byField264;
    uint8_t byReserved265[3];
    uint16_t wField268;
    uint16_t wField270;
    uint8_t byReserved272[88];
} ZAFO_DVR_CFG6111;

typedef struct ZAFO_DVR_CFG6113 {
    uint8_t byBigEndianLength[4];
    uint8_t byField4[12];
    uint8_t byReserved16[64];
} ZAFO_DVR_CFG6113;

typedef struct ZAFO_DVR_CFG6114 {
    ZAFO_DVR_IPADDR struAddress;
    uint8_t byReserved144[128];
} ZAFO_DVR_CFG6114;

typedef struct ZAFO_DVR_CFG6116 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byField8[16];
    uint8_t byReserved24[64];
    uint32_t dwField88;
    uint8_t byField92[2];
    uint16_t wField94;
    uint8_t byField96[256];
    uint8_t byField352[2];
    uint16_t wField354;
    uint8_t byField356[256];
    uint8_t byReserved612[200];
} ZAFO_DVR_CFG6116;

typedef struct ZAFO_DVR_CFG6124 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[127];
} ZAFO_DVR_CFG6124;

typedef struct ZAFO_DVR_CFG6126 {
    uint32_t dwSize;
    uint8_t byField4[64];
    uint8_t byField68[64];
    uint8_t byReserved132[448];
} ZAFO_DVR_CFG6126;

typedef struct ZAFO_DVR_CFG6127 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    char sField8[64];
    uint8_t byReserved72[128];
} ZAFO_DVR_CFG6127;

typedef struct ZAFO_DVR_CFG6130 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint16_t wField6;
    char sField8[64];
    char sField72[64];
    char sField136[32];
    char sField168[96];
    uint8_t byReserved264[128];
} ZAFO_DVR_CFG6130;

typedef struct ZAFO_DVR_CFG6132 {
    uint32_t dwSize;
    uint8_t byField4[6];
    uint8_t byReserved10[126];
} ZAFO_DVR_CFG6132;

typedef struct ZAFO_DVR_CFG6134 {
    uint32_t dwSize;
    uint16_t wField4;
    uint8_t byField6;
    uint8_t byReserved7[125];
} ZAFO_DVR_CFG6134;

typedef struct ZAFO_DVR_CFG6136 {
    uint16_t wSize;
    uint8_t byVersion;
    uint8_t byReserved3;
    uint8_t byField4;
    uint8_t byReserved5[31];
} ZAFO_DVR_CFG6136;

typedef struct ZAFO_DVR_CFG6140 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[31];
} ZAFO_DVR_CFG6140;

/** byField9 travels only where this record is a condition. */
typedef struct ZAFO_DVR_COND6147 {
    uint32_t dwSize;
    uint16_t wField4;
    uint16_t wField6;
    uint8_t byField8;
    uint8_t byField9[35];
} ZAFO_DVR_COND6147;

typedef struct ZAFO_DVR_CFG6147 {
    uint32_t dwSize;
    ZAFO_DVR_COND6147 struCondition;
    uint32_t dwField48;
    char sField52[32];
    char sField84[4];
    char sField88[64];
    char sField152[64];
    char sField216[64];
    char sField280[64];
    char sField344[64];
    char sField408[64];
    uint8_t byReserved472[128];
    char sField600[4];
    char sField604[64];
    char sField668[64];
    char sField732[64];
    char sField796[64];
    char sField860[64];
    char sField924[64];
    uint8_t byReserved988[128];
    ZAFO_DVR_TIME_COMPACT struField1116;
    ZAFO_DVR_TIME_COMPACT struField1124;
    char sField1132[32];
    uint8_t byField1164[4];
    uint8_t byReserved1168[128];
} ZAFO_DVR_CFG6147;

typedef struct ZAFO_DVR_CFG6201 {
    uint32_t dwSize;
    char sField4[32];
    uint8_t byField36;
    uint8_t byReserved37[31];
} ZAFO_DVR_CFG6201;

typedef struct ZAFO_DVR_CFG6401 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byReserved6[2];
    uint32_t dwField8;
    uint32_t dwField12;
    uint8_t byReserved16[64];
} ZAFO_DVR_CFG6401;

typedef struct ZAFO_DVR_CONTROL6403 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint32_t dwField12;
    uint8_t byField16;
    uint8_t byReserved17[31];
} ZAFO_DVR_CONTROL6403;

typedef struct ZAFO_DVR_COND6405 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint8_t byReserved12[16];
} ZAFO_DVR_COND6405;

typedef struct ZAFO_DVR_CFG6405 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byField8;
    uint8_t byField9;
    uint8_t byReserved10[30];
} ZAFO_DVR_CFG6405;

#endif
