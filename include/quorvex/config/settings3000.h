/* Settings that are known by their numbers only: commands 3007 to 5104, 131073 and 155649. */
#ifndef QUORVEX_CONFIG_SETTINGS3000_H
#define QUORVEX_CONFIG_SETTINGS3000_H

#include <quorvex/types.h>

enum {
    ZAFO_CFG_GET_3007 = 3007, /**< ZAFO_DVR_CFG3007 */
    ZAFO_CFG_SET_3007 = 3008,
    ZAFO_CFG_GET_3019 = 3019, /**< ZAFO_DVR_CFG3019 */
    ZAFO_CFG_SET_3019 = 3020,
    ZAFO_CFG_GET_3226 = 3226, /**< ZAFO_DVR_CFG3226 */
    ZAFO_CFG_SET_3226 = 3227,
    ZAFO_CFG_GET_3228 = 3228, /**< ZAFO_DVR_CFG3228 */
    ZAFO_CFG_SET_3228 = 3229,
    ZAFO_CFG_GET_3237 = 3237, /**< ZAFO_DVR_CFG3237 */
    ZAFO_CFG_SET_3237 = 3238,
    ZAFO_CFG_GET_3239 =
        3239, /**< ZAFO_DVR_CFG3239; ZAFO_DVR_SetDVRConfig with it succeeds and sends nothing */
    ZAFO_CFG_GET_3303 = 3303, /**< ZAFO_DVR_CFG3303 */
    ZAFO_CFG_SET_3303 = 3304,
    ZAFO_CFG_GET_3305 = 3305, /**< ZAFO_DVR_CFG3305 */
    ZAFO_CFG_SET_3305 = 3306,
    ZAFO_CFG_GET_3307 = 3307, /**< ZAFO_DVR_CFG3307 */
    ZAFO_CFG_SET_3307 = 3308,
    ZAFO_CFG_GET_3309 = 3309, /**< ZAFO_DVR_CFG3309 */
    ZAFO_CFG_SET_3309 = 3310,
    ZAFO_CFG_GET_5092 = 5092, /**< ZAFO_DVR_CFG5092 */
    ZAFO_CFG_SET_5092 = 5093,
    ZAFO_CFG_GET_5094 = 5094, /**< ZAFO_DVR_CFG5094 */
    ZAFO_CFG_SET_5094 = 5095,
    ZAFO_CFG_GET_5096 = 5096,     /**< ZAFO_DVR_CFG5096 */
    ZAFO_CFG_GET_5104 = 5104,     /**< ZAFO_DVR_CFG5104; as a batch it takes no condition */
    ZAFO_CFG_GET_155649 = 155649, /**< ZAFO_DVR_CFG155649 */
    ZAFO_CFG_SET_155649 = 155650,
    ZAFO_CFG_SET_RAW = 131073 /**< Up to 1024 bytes, which travel as they stand. */
};

typedef struct ZAFO_DVR_CFG3007 {
    uint32_t dwSize;
    uint16_t wField4;
    uint8_t byField6;
    uint8_t byField7;
    uint32_t dwField8;
    uint8_t byReserved12[56];
} ZAFO_DVR_CFG3007;

typedef struct ZAFO_DVR_CFG3019 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    uint32_t dwField8;
    uint8_t byReserved12[248];
} ZAFO_DVR_CFG3019;

typedef struct ZAFO_DVR_CFG3226 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint8_t byReserved12[8];
} ZAFO_DVR_CFG3226;

typedef struct ZAFO_DVR_CFG3228 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[63];
} ZAFO_DVR_CFG3228;

typedef struct ZAFO_DVR_CFG3237 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[63];
} ZAFO_DVR_CFG3237;

typedef struct ZAFO_DVR_CFG3239 {
    uint32_t dwSize;
    uint8_t byField4[48];
    uint8_t byReserved52[64];
} ZAFO_DVR_CFG3239;

typedef struct ZAFO_DVR_CFG3303 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byReserved6[66];
} ZAFO_DVR_CFG3303;

typedef struct ZAFO_DVR_CFG3305 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint16_t wField6;
    uint8_t byField8[4];
    uint8_t byReserved12[64];
} ZAFO_DVR_CFG3305;

typedef struct ZAFO_DVR_CFG3307 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byField6;
    uint8_t byReserved7[65];
} ZAFO_DVR_CFG3307;

typedef struct ZAFO_DVR_CFG3309 {
    uint32_t dwSize;
    uint32_t dwField4[4];
    uint8_t byField20[7];
    uint8_t byReserved27[65];
} ZAFO_DVR_CFG3309;

typedef struct ZAFO_DVR_CFG5092 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[23];
    uint8_t byField28;
    uint8_t byReserved29[23];
    uint8_t byField52;
    uint8_t byReserved53[23];
    uint8_t byField76;
    uint8_t byReserved77[87];
} ZAFO_DVR_CFG5092;

typedef struct ZAFO_DVR_CFG5094 {
    uint32_t dwSize;
    uint8_t byField4[8];
    uint32_t dwField12;
    uint8_t byReserved16[40];
} ZAFO_DVR_CFG5094;

typedef struct ZAFO_DVR_CFG5096 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[63];
} ZAFO_DVR_CFG5096;

typedef struct ZAFO_DVR_CFG5104 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint16_t wField6;
    uint16_t wField8;
    uint16_t wField10;
    uint16_t wField12;
    uint8_t byReserved14[62];
} ZAFO_DVR_CFG5104;

typedef struct ZAFO_DVR_CFG155649 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[63];
} ZAFO_DVR_CFG155649;

#endif
