/* The windows, scenes and outputs of a video wall, and the state of its decoder. */
#ifndef QUORVEX_CONFIG_WALL_H
#define QUORVEX_CONFIG_WALL_H

#include <quorvex/decoder_status.h>

enum {
    ZAFO_CFG_GET_1710 = 1710, /**< ZAFO_DVR_CFG1710 */
    ZAFO_CFG_SET_1711 = 1711,
    ZAFO_CFG_GET_1720 = 1720, /**< ZAFO_DVR_CFG1720 */
    ZAFO_CFG_SET_1721 = 1721,
    ZAFO_CFG_SET_9005 = 9005, /**< ZAFO_DVR_CFG9006, by channel. */
    ZAFO_CFG_GET_9006 = 9006,
    ZAFO_CFG_GET_9013 =
        9013, /**< ZAFO_DVR_CFG9013; ZAFO_DVR_SetDVRConfig with it succeeds and sends nothing */
    ZAFO_CFG_GET_WALL = 9014, /**< ZAFO_DVR_WALL_CFG */
    ZAFO_CFG_SET_WALL = 9015
};

/** Batch commands that move one record for one condition, whatever the count, and report no status. */
enum {
    ZAFO_CFG_GET_1722 = 1722, /**< ZAFO_DVR_CFG1722 for a ZAFO_DVR_WALL_COND. */
    ZAFO_CFG_SET_1723 = 1723,
    ZAFO_CFG_GET_SERVER_1724 = 1724, /**< ZAFO_DVR_SERVER_CFG1724 for a ZAFO_DVR_COND1724. */
    ZAFO_CFG_GET_9009 = 9009,        /**< ZAFO_DVR_CFG9009 for a ZAFO_DVR_WALL_COND. */
    ZAFO_CFG_GET_9010 = 9010,        /**< ZAFO_DVR_CFG9010 for a ZAFO_DVR_COND9010. */
    ZAFO_CFG_GET_9117 = 9117         /**< A uint32_t for a uint32_t of 1 to 8. */
};

/** Batch commands whose conditions are uint32_t item numbers. All the gets but that of the outputs also
 *  take ZAFO_ALL_ITEMS. */
enum {
    ZAFO_CFG_SET_WALL_WINDOW = 9001, /**< ZAFO_DVR_WALL_WINDOW */
    ZAFO_CFG_GET_WALL_WINDOW = 9002,
    ZAFO_CFG_GET_WALL_WINDOW_EX = 9003, /**< ZAFO_DVR_WALL_WINDOW_EX */
    ZAFO_CFG_SET_WALL_WINDOW_EX = 9004,
    ZAFO_CFG_GET_WALL_SCENE = 9007, /**< ZAFO_DVR_WALL_SCENE */
    ZAFO_CFG_SET_WALL_SCENE = 9008,
    ZAFO_CFG_GET_WALL_OUTPUT = 9011, /**< ZAFO_DVR_WALL_OUTPUT */
    ZAFO_CFG_SET_WALL_OUTPUT = 9012,
    ZAFO_CFG_GET_DECODE_CHANNEL_STATE = 9113, /**< ZAFO_DVR_DEC_CHAN_STATE */
    ZAFO_CFG_GET_DISPLAY_OUTPUT_STATE = 9114, /**< ZAFO_DVR_OUTPUT_STATE_V41 */
    ZAFO_CFG_GET_9115 = 9115,                 /**< A uint32_t. */
    ZAFO_CFG_GET_9116 = 9116                  /**< A uint32_t. */
};

enum {
    ZAFO_CONTROL_1725 = 1725, /**< ZAFO_DVR_WALL_COND */
    ZAFO_CONTROL_9016 = 9016, /**< Takes no input. */
    ZAFO_CONTROL_9017 = 9017, /**< A uint32_t. */
    ZAFO_CONTROL_9018 = 9018  /**< A uint32_t. */
};

typedef struct ZAFO_DVR_WALL_CFG {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[63];
} ZAFO_DVR_WALL_CFG;

typedef struct ZAFO_DVR_WALL_WINDOW {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    uint32_t dwField8;
    uint16_t wField12[4];
    uint8_t byReserved20[36];
} ZAFO_DVR_WALL_WINDOW;

typedef struct ZAFO_DVR_WALL_WINDOW_EX {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[7];
    uint32_t dwField12;
    uint32_t dwField16;
    uint16_t wField20[4];
    uint32_t dwField28;
    uint16_t wField32;
    uint8_t byReserved34[14];
} ZAFO_DVR_WALL_WINDOW_EX;

typedef struct ZAFO_DVR_WALL_SCENE {
    uint32_t dwSize;
    uint8_t byField4[32];
    uint8_t byField36; /**< 0 or 1. The device keeps the opposite. */
    uint8_t byField37;
    uint8_t byReserved38[78];
} ZAFO_DVR_WALL_SCENE;

typedef struct ZAFO_DVR_WALL_OUTPUT {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byField8[8];
    uint8_t byReserved16[64];
} ZAFO_DVR_WALL_OUTPUT;

/** Names an item of the wall by two numbers. */
typedef struct ZAFO_DVR_WALL_COND {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint8_t byReserved12[16];
} ZAFO_DVR_WALL_COND;

typedef struct ZAFO_DVR_CFG1710 {
    uint32_t dwSize;
    uint8_t byField4[3];
    uint8_t byReserved7[13];
} ZAFO_DVR_CFG1710;

typedef struct ZAFO_DVR_CFG1720 {
    uint32_t dwSize;
    uint8_t byField4[120];
    uint8_t byReserved124[32];
} ZAFO_DVR_CFG1720;

typedef struct ZAFO_DVR_CFG1722 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    uint32_t dwField8[3];
    uint16_t wField20[2];
    uint8_t byField24;
    uint8_t byReserved25[3];
    uint32_t dwField28;
    uint8_t byReserved32[16];
} ZAFO_DVR_CFG1722;

typedef struct ZAFO_DVR_COND1724 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wField156;
    uint8_t byReserved158[18];
} ZAFO_DVR_COND1724;

typedef struct ZAFO_DVR_SERVER_CFG1724 {
    uint32_t dwSize;
    uint32_t dwField4;
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wField152;
    uint8_t byReserved154[2];
    uint32_t dwField156;
    char sUserName[32];
    char sPassword[16];
    uint8_t byReserved208[32];
} ZAFO_DVR_SERVER_CFG1724;

typedef struct ZAFO_DVR_CFG9006 {
    uint32_t dwSize;
    uint8_t byField4[2];
    uint8_t byReserved6[34];
} ZAFO_DVR_CFG9006;

typedef struct ZAFO_DVR_CFG9009 {
    uint32_t dwSize;
    uint8_t byField4[12];
    uint32_t dwField16[2];
    uint16_t wField24[2];
    uint8_t byField28; /**< 255 where the device says 0. */
    uint8_t byField29[31];
} ZAFO_DVR_CFG9009;

typedef struct ZAFO_DVR_COND9010 {
    uint32_t dwField0;
    uint32_t dwField4;
    uint8_t byField8;
    uint8_t byReserved9[3]; /**< May be left out of the condition's length. */
} ZAFO_DVR_COND9010;

typedef struct ZAFO_DVR_CFG9010 {
    uint32_t dwSize;
    uint8_t byField4[64];
    uint16_t wField68[2];
    uint8_t byField72[32];
    uint8_t byField104[16];
    uint8_t byReserved120[24];
} ZAFO_DVR_CFG9010;

typedef struct ZAFO_DVR_CFG9013_ENTRY {
    uint32_t dwField0;
    uint8_t byField4[64];
    uint16_t wField68;
    uint8_t byReserved70[6];
    uint8_t byField76[32];
    uint8_t byField108[16];
    uint8_t byReserved124[36];
} ZAFO_DVR_CFG9013_ENTRY;

typedef struct ZAFO_DVR_CFG9013 {
    uint32_t dwSize;
    ZAFO_DVR_CFG9013_ENTRY struEntry[8];
    uint8_t byReserved1284[32];
} ZAFO_DVR_CFG9013;

#endif
