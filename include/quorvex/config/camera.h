/* The settings and actions of network cameras. */
#ifndef QUORVEX_CONFIG_CAMERA_H
#define QUORVEX_CONFIG_CAMERA_H

#include <quorvex/config/wireless_items.h>
#include <quorvex/shapes.h>

enum {
    ZAFO_CFG_GET_WIRELESS = 3209, /**< ZAFO_DVR_WIRELESS_CFG; per channel */
    ZAFO_CFG_SET_WIRELESS = 3210,
    ZAFO_CFG_GET_3211 = 3211, /**< ZAFO_DVR_CFG3211; per channel */
    ZAFO_CFG_SET_3211 = 3212,
    ZAFO_CFG_GET_3218 = 3218, /**< ZAFO_DVR_CFG3218; per channel */
    ZAFO_CFG_SET_3218 = 3219,
    ZAFO_CFG_GET_3221 = 3221, /**< ZAFO_DVR_CFG3221 */
    ZAFO_CFG_GET_3232 = 3232, /**< ZAFO_DVR_CFG3232; per channel */
    ZAFO_CFG_SET_3232 = 3233,
    ZAFO_CFG_GET_3234 = 3234, /**< ZAFO_DVR_CFG3234; per channel */
    ZAFO_CFG_SET_3234 = 3235,
    ZAFO_CFG_GET_3314 = 3314, /**< ZAFO_DVR_CFG3314; per channel */
    ZAFO_CFG_SET_3314 = 3315
};

/** For ZAFO_DVR_RemoteControl. */
enum {
    ZAFO_CONTROL_3205 = 3205, /**< ZAFO_DVR_CONTROL3205 */
    ZAFO_CONTROL_3206 = 3206, /**< ZAFO_DVR_CONTROL3205 */
    ZAFO_CONTROL_3207 = 3207, /**< ZAFO_DVR_CONTROL3207 */
    ZAFO_CONTROL_3208 = 3208, /**< ZAFO_DVR_CONTROL3208 */
    ZAFO_CONTROL_3213 = 3213, /**< ZAFO_DVR_CONTROL3213 */
    ZAFO_CONTROL_3214 = 3214, /**< ZAFO_DVR_CONTROL3214 */
    ZAFO_CONTROL_3215 = 3215, /**< ZAFO_DVR_CONTROL3215 */
    ZAFO_CONTROL_3220 = 3220, /**< ZAFO_DVR_CONTROL3220 */
    ZAFO_CONTROL_3223 = 3223, /**< no record */
    ZAFO_CONTROL_3311 = 3311, /**< ZAFO_DVR_CONTROL3207 */
    ZAFO_CONTROL_3312 = 3312, /**< ZAFO_DVR_CONTROL3207 */
    ZAFO_CONTROL_3313 = 3313, /**< ZAFO_DVR_CONTROL3313 */
    ZAFO_CONTROL_3316 = 3316  /**< ZAFO_DVR_CONTROL3316 */
};

typedef struct ZAFO_DVR_WIRELESS_ITEM_TYPE1 {
    char sField0[32];
    uint8_t byField32;
    uint8_t byReserved33[3];
    ZAFO_DVR_BIT_MASK96 struMask;
    uint8_t byFlag[64];
    uint8_t byField200[224];
} ZAFO_DVR_WIRELESS_ITEM_TYPE1;

/** The member that byType numbers. With any other type nothing travels. */
typedef union ZAFO_DVR_WIRELESS_ITEM_BODY {
    uint8_t byReserved0[1904];
    ZAFO_DVR_WIRELESS_ITEM_TYPE1 struType1;
    ZAFO_DVR_WIRELESS_ITEM_TYPE2 struType2[8];
    ZAFO_DVR_WIRELESS_ITEM_TYPE3 struType3;
} ZAFO_DVR_WIRELESS_ITEM_BODY;

typedef struct ZAFO_DVR_WIRELESS_ITEM {
    uint8_t byType;
    uint8_t byReserved1[3];
    ZAFO_DVR_WIRELESS_ITEM_BODY uBody;
} ZAFO_DVR_WIRELESS_ITEM;

typedef struct ZAFO_DVR_WIRELESS_CFG {
    uint32_t dwSize;
    ZAFO_DVR_WIRELESS_ITEM struItem[8];
    uint8_t byReserved15268[64];
} ZAFO_DVR_WIRELESS_CFG;

typedef struct ZAFO_DVR_CFG3211 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byReserved7[61];
} ZAFO_DVR_CFG3211;

typedef struct ZAFO_DVR_CFG3218 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[31];
} ZAFO_DVR_CFG3218;

typedef struct ZAFO_DVR_CFG3221 {
    uint32_t dwSize;
    uint8_t byField4[8];
    uint8_t byReserved12[32];
} ZAFO_DVR_CFG3221;

/** The words travel as they stand, without a change of byte order. */
typedef struct ZAFO_DVR_CFG3232 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byReserved6[18];
    uint32_t dwField24[256];
} ZAFO_DVR_CFG3232;

typedef struct ZAFO_DVR_CFG3234 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    uint32_t dwField8;
    uint32_t dwField12;
    uint16_t wField16;
    uint16_t wField18;
    uint8_t byReserved20[16];
} ZAFO_DVR_CFG3234;

typedef struct ZAFO_DVR_CFG3314 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    uint32_t dwField8;
    uint16_t wField12;
    uint16_t wField14;
    uint8_t byReserved16[128];
} ZAFO_DVR_CFG3314;

typedef struct ZAFO_DVR_CONTROL3205 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint16_t wField8;
    uint8_t byReserved10[30];
} ZAFO_DVR_CONTROL3205;

typedef struct ZAFO_DVR_CONTROL3207 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byReserved8[16];
} ZAFO_DVR_CONTROL3207;

typedef struct ZAFO_DVR_CONTROL3208 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byField8;
    uint8_t byReserved9[15];
} ZAFO_DVR_CONTROL3208;

typedef struct ZAFO_DVR_CONTROL3213 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    ZAFO_VCA_POINT struPoint;
    uint32_t dwField20;
    uint32_t dwField24;
    uint8_t byReserved28[32];
} ZAFO_DVR_CONTROL3213;

typedef struct ZAFO_DVR_CONTROL3214 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    ZAFO_VCA_POINT struPoint;
    uint32_t dwField20;
    uint16_t wField24;
    uint8_t byReserved26[30];
} ZAFO_DVR_CONTROL3214;

typedef struct ZAFO_DVR_CONTROL3215 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    ZAFO_VCA_POINT struPoint;
    uint16_t wField20;
    uint16_t wField22;
    uint16_t wField24;
    uint16_t wField26;
    uint8_t byReserved28[32];
} ZAFO_DVR_CONTROL3215;

typedef struct ZAFO_DVR_CONTROL3220 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    uint8_t byField8[40];
    uint8_t byReserved48[32];
} ZAFO_DVR_CONTROL3220;

typedef struct ZAFO_DVR_CONTROL3313 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwAction;
    uint32_t dwArgument;
    uint8_t byReserved16[64];
} ZAFO_DVR_CONTROL3313;

typedef struct ZAFO_DVR_CONTROL3316 {
    uint32_t dwSize;
    uint32_t dwField4;
    ZAFO_VCA_POINT struPoint;
    uint8_t byField16;
    uint8_t byReserved17[63];
} ZAFO_DVR_CONTROL3316;

#endif
