/* What is wired to a device: serial lines, the test spot and the cabinet. */
#ifndef QUORVEX_CONFIG_PERIPHERALS_H
#define QUORVEX_CONFIG_PERIPHERALS_H

#include <quorvex/types.h>

enum {
    ZAFO_CFG_GET_TEST_SPOT = 3102, /**< ZAFO_DVR_TEST_SPOT_CFG */
    ZAFO_CFG_SET_TEST_SPOT = 3103,
    ZAFO_CFG_GET_CABINET = 3104, /**< ZAFO_DVR_CABINET_CFG */
    ZAFO_CFG_SET_CABINET = 3105,
    ZAFO_CFG_GET_RS485_WORK_MODE = 10001, /**< ZAFO_DVR_RS485_WORK_MODE */
    ZAFO_CFG_SET_RS485_WORK_MODE = 10002,
    ZAFO_CFG_GET_TRANSPARENT_CHANNEL = 10003, /**< ZAFO_DVR_TRANSPARENT_CHANNEL_CFG */
    ZAFO_CFG_SET_TRANSPARENT_CHANNEL = 10004
};

typedef struct ZAFO_DVR_TEST_SPOT_CFG {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byReserved6[14];
} ZAFO_DVR_TEST_SPOT_CFG;

typedef struct ZAFO_DVR_CABINET_ENTRY {
    uint8_t byField0[32];
    uint8_t byField32;
    uint8_t byField33;
    uint8_t byField34;
    uint8_t byReserved35[25];
} ZAFO_DVR_CABINET_ENTRY;

typedef struct ZAFO_DVR_CABINET_CFG {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    ZAFO_DVR_CABINET_ENTRY struEntry[8];
    uint8_t byReserved488[84];
} ZAFO_DVR_CABINET_CFG;

typedef struct ZAFO_DVR_RS485_WORK_MODE {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5[31];
} ZAFO_DVR_RS485_WORK_MODE;

typedef struct ZAFO_DVR_TRANSPARENT_MODE1_PEER {
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wPort;
    uint8_t byField146[22];
} ZAFO_DVR_TRANSPARENT_MODE1_PEER;

typedef struct ZAFO_DVR_TRANSPARENT_MODE1 {
    uint8_t byField0[4];
    ZAFO_DVR_TRANSPARENT_MODE1_PEER struPeer[4];
    uint8_t byField676[316];
} ZAFO_DVR_TRANSPARENT_MODE1;

typedef struct ZAFO_DVR_TRANSPARENT_MODE2_PEER {
    ZAFO_DVR_IPADDR struAddress;
    uint8_t byField144[20];
} ZAFO_DVR_TRANSPARENT_MODE2_PEER;

typedef struct ZAFO_DVR_TRANSPARENT_MODE2 {
    uint16_t wField0;
    uint8_t byField2[6];
    ZAFO_DVR_TRANSPARENT_MODE2_PEER struPeer[4];
    uint8_t byField664[328];
} ZAFO_DVR_TRANSPARENT_MODE2;

/** By byMode. */
typedef union ZAFO_DVR_TRANSPARENT_MODE {
    ZAFO_DVR_TRANSPARENT_MODE1 struMode1;
    ZAFO_DVR_TRANSPARENT_MODE2 struMode2;
    uint8_t byReserved0[992];
} ZAFO_DVR_TRANSPARENT_MODE;

typedef struct ZAFO_DVR_TRANSPARENT_CHANNEL_CFG {
    uint32_t dwSize;
    uint8_t byMode;
    uint8_t byField5[3];
    ZAFO_DVR_TRANSPARENT_MODE uMode;
} ZAFO_DVR_TRANSPARENT_CHANNEL_CFG;

#endif
