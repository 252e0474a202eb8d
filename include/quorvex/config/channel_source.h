/* A setting with a host address for each channel: items of the batch calls, each named by a uint32_t channel.
 */
#ifndef QUORVEX_CONFIG_CHANNEL_SOURCE_H
#define QUORVEX_CONFIG_CHANNEL_SOURCE_H

#include <quorvex/types.h>

enum {
    ZAFO_CFG_GET_6162 = 6162, /**< ZAFO_DVR_CFG6162 */
    ZAFO_CFG_SET_6162 = 6163
};

/** struAddress when byAddressKind is 0, else the text. */
typedef union ZAFO_DVR_HOST_ADDRESS {
    ZAFO_DVR_IPADDR struAddress;
    char sText[64];
    uint8_t byReserved0[144];
} ZAFO_DVR_HOST_ADDRESS;

/** wSize reads 108, whatever the size of the record, and is not checked. A device without this list
 * is served through ZAFO_DVR_CFG134, item by item: wSize is then sizeof this record, which a set demands, and
 * the call fails only when every item does. */
typedef struct ZAFO_DVR_CFG6162 {
    uint16_t wSize;
    uint8_t byVersion;
    uint8_t byReserved3;
    uint8_t byField4;
    uint8_t byField5;
    uint16_t wField6;
    ZAFO_DVR_HOST_ADDRESS uAddress;
    uint8_t byField152[32];
    uint8_t byField184[16];
    uint8_t byField200[64];
    uint8_t byField264[64];
    uint8_t byField328[5];
    uint8_t byAddressKind;
    uint8_t byReserved334[254];
} ZAFO_DVR_CFG6162;

#endif
