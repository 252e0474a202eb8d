/* The boards of a video platform, and its ties to other devices. */
#ifndef QUORVEX_SUBSYSTEMS_H
#define QUORVEX_SUBSYSTEMS_H

#include <quorvex/types.h>

/** One board. Of its addresses, only the IPv4 texts travel. */
typedef struct ZAFO_DVR_SUBSYSTEM_INFO {
    uint8_t byField0[8];
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wPort;
    uint8_t byField154[6];
    ZAFO_DVR_IPADDR struSecondAddress;
    ZAFO_DVR_IPADDR struThirdAddress;
    uint8_t byField448[32];
    uint8_t byField480[16];
    uint8_t byField496[64];
    uint8_t byField560[64];
    uint8_t byField624[48];
} ZAFO_DVR_SUBSYSTEM_INFO;

typedef struct ZAFO_DVR_SUBSYSTEM_TABLE {
    uint32_t dwSize;
    ZAFO_DVR_SUBSYSTEM_INFO struSubSystems[80];
    uint8_t byField53764[8];
} ZAFO_DVR_SUBSYSTEM_TABLE;

/** One board. Of its addresses, only the IPv4 texts travel. */
typedef struct ZAFO_DVR_SUBSYSTEM_INFO_V40 {
    uint8_t byField0[8];
    ZAFO_DVR_IPADDR struAddress;
    ZAFO_DVR_IPADDR struSecondAddress;
    ZAFO_DVR_IPADDR struThirdAddress;
    uint16_t wPort;
    uint8_t byField442[6];
    uint8_t byField448[32];
    uint8_t byField480[16];
    uint8_t byField496[64];
    uint8_t byField560[64];
    uint8_t byField624[48];
    uint8_t byField672[4]; /**< A device's 0 reads as 255. */
    uint8_t byField676[20];
    uint8_t byReserved696[36];
} ZAFO_DVR_SUBSYSTEM_INFO_V40;

typedef struct ZAFO_DVR_SUBSYSTEM_TABLE_V40 {
    uint32_t dwSize;
    ZAFO_DVR_SUBSYSTEM_INFO_V40 struSubSystems[120];
    uint8_t byField87844[8];
} ZAFO_DVR_SUBSYSTEM_TABLE_V40;

/** A member of a united matrix. A set sends the address alone. */
typedef struct ZAFO_DVR_UNITED_MATRIX_MEMBER {
    uint8_t byField0[8];
    uint32_t dwField8;
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wField156;
    uint8_t byField158[6];
} ZAFO_DVR_UNITED_MATRIX_MEMBER;

typedef struct ZAFO_DVR_ENCODE_JOINT {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byReserved6[2];
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wFirstPort;
    uint16_t wSecondPort;
    uint8_t byReserved156[20];
} ZAFO_DVR_ENCODE_JOINT;

#endif
