/* The IP devices attached to a recorder and the sources of its channels, in three generations.
 * Each works on older devices too. */
#ifndef QUORVEX_CONFIG_IPDEVICES_H
#define QUORVEX_CONFIG_IPDEVICES_H

#include <quorvex/types.h>

enum {
    ZAFO_CFG_GET_IP_DEVICES = 1048, /**< ZAFO_DVR_IP_DEVICES_CFG */
    ZAFO_CFG_SET_IP_DEVICES = 1049,
    /** ZAFO_DVR_IP_DEVICES_EX_CFG. Older devices, which know only the first form, leave byField1, byField52
     *  and byField262 of each device as the caller left them. */
    ZAFO_CFG_GET_IP_DEVICES_EX = 1060,
    ZAFO_CFG_SET_IP_DEVICES_EX = 1061,
    ZAFO_CFG_GET_CHANNEL_SOURCES = 1062, /**< ZAFO_DVR_CHANNEL_SOURCES_CFG */
    ZAFO_CFG_SET_CHANNEL_SOURCES = 1063
};

typedef struct ZAFO_DVR_IP_DEVICE {
    uint32_t dwEnabled;
    uint8_t byField4[32];
    uint8_t byField36[16];
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wField196;
    uint8_t byField198[34];
} ZAFO_DVR_IP_DEVICE;

typedef struct ZAFO_DVR_IP_DEVICE_EX {
    uint8_t byEnabled;
    uint8_t byField1[3];
    uint8_t byField4[32];
    uint8_t byField36[16];
    uint8_t byField52[64];
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wField260;
    uint8_t byField262[34];
} ZAFO_DVR_IP_DEVICE_EX;

typedef struct ZAFO_DVR_IP_CHANNEL {
    uint8_t byField0[36];
} ZAFO_DVR_IP_CHANNEL;

typedef struct ZAFO_DVR_IP_DEVICES_CFG {
    uint32_t dwSize;
    ZAFO_DVR_IP_DEVICE struDevices[32];
    uint8_t byDeviceFlags[32]; /**< 0 or 1. */
    ZAFO_DVR_IP_CHANNEL struChannels[32];
} ZAFO_DVR_IP_DEVICES_CFG;

typedef struct ZAFO_DVR_IP_DEVICES_EX_CFG {
    uint32_t dwSize;
    ZAFO_DVR_IP_DEVICE_EX struDevices[32];
    uint8_t byDeviceFlags[32]; /**< 0 or 1. */
    ZAFO_DVR_IP_CHANNEL struChannels[32];
} ZAFO_DVR_IP_DEVICES_EX_CFG;

/** A source given by two addresses. It is also the record of commands 186 and 187. */
typedef struct ZAFO_DVR_CFG186 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    ZAFO_DVR_IPADDR struAddress8;
    uint16_t wField152;
    uint8_t byField154;
    uint8_t byReserved155[69];
    ZAFO_DVR_IPADDR struAddress224;
    uint16_t wField368;
    uint8_t byField370[3];
    uint8_t byReserved373;
    uint8_t byField374[4];
    uint8_t byReserved378[2];
    uint8_t byField380[112];
} ZAFO_DVR_CFG186;

typedef struct ZAFO_DVR_SOURCE_KIND2 {
    uint8_t byField0;
    uint8_t byReserved1[3];
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wField148;
    uint16_t wField150;
    uint8_t byField152[32];
    uint16_t wField184;
    uint8_t byReserved186[4];
    uint8_t byField190[97];
    uint8_t byReserved287;
} ZAFO_DVR_SOURCE_KIND2;

typedef struct ZAFO_DVR_SOURCE_KIND3 {
    uint8_t byField0;
    uint8_t byReserved1[3];
    ZAFO_DVR_IPADDR struAddress4;
    uint16_t wField148;
    uint8_t byField150;
    uint8_t byReserved151;
    ZAFO_DVR_IPADDR struAddress152;
    uint16_t wField296;
    uint8_t byReserved298[2];
    uint8_t byField300[32];
    uint16_t wField332;
    uint16_t wField334;
    uint8_t byField336[96];
    uint16_t wField432;
    uint8_t byReserved434[2];
    uint8_t byField436;
    uint8_t byReserved437;
    uint8_t byField438;
    uint8_t byField439;
} ZAFO_DVR_SOURCE_KIND3;

typedef struct ZAFO_DVR_SOURCE_KIND4 {
    uint8_t byField0[242];
    uint16_t wField242;
    uint8_t byField244;
    uint8_t byReserved245;
} ZAFO_DVR_SOURCE_KIND4;

typedef struct ZAFO_DVR_SOURCE_KIND5 {
    uint8_t byField0;
    uint8_t byReserved1[3];
    uint8_t byField4[64];
    uint16_t wField68;
    uint16_t wField70;
    uint8_t byField72[32];
    uint16_t wField104;
    uint8_t byReserved106[2];
    uint8_t byField108[97];
    uint8_t byReserved205;
} ZAFO_DVR_SOURCE_KIND5;

typedef struct ZAFO_DVR_SOURCE_KIND6 {
    uint8_t byField0;
    uint8_t byReserved1;
    uint16_t wField2;
    uint32_t dwField4;
    uint8_t byField8[3];
    uint8_t byReserved11;
} ZAFO_DVR_SOURCE_KIND6;

/** Where one channel's stream comes from. */
typedef struct ZAFO_DVR_CHANNEL_SOURCE {
    uint8_t byKind; /**< 0 to 6: the member of uSource, in order. Of any other, only the kind travels. */
    uint8_t byReserved1[3];
    union {
        ZAFO_DVR_IP_CHANNEL struIpChannel;
        ZAFO_DVR_CFG186 struKind1;
        ZAFO_DVR_SOURCE_KIND2 struKind2;
        ZAFO_DVR_SOURCE_KIND3 struKind3;
        ZAFO_DVR_SOURCE_KIND4 struKind4;
        ZAFO_DVR_SOURCE_KIND5 struKind5;
        ZAFO_DVR_SOURCE_KIND6 struKind6;
    } uSource;
} ZAFO_DVR_CHANNEL_SOURCE;

/** An older device has the first 32 entries only, and no source of a kind other than 0. */
typedef struct ZAFO_DVR_CHANNEL_SOURCES_CFG {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwAnalogChannelCount;
    uint32_t dwIpChannelCount;
    uint32_t dwFirstIpChannel;
    uint8_t byDeviceFlags[64]; /**< 0 or 1. */
    ZAFO_DVR_IP_DEVICE_EX struDevices[64];
    ZAFO_DVR_CHANNEL_SOURCE struSources[64];
    uint8_t byReserved50772[20];
} ZAFO_DVR_CHANNEL_SOURCES_CFG;

#endif
