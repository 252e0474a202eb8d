/* The device's network settings, in three generations. Each works on older devices too. */
#ifndef QUORVEX_CONFIG_NETWORK_H
#define QUORVEX_CONFIG_NETWORK_H

#include <quorvex/types.h>

enum {
    ZAFO_CFG_GET_IPV4_NETWORK = 102, /**< ZAFO_DVR_IPV4_NET_CFG */
    ZAFO_CFG_SET_IPV4_NETWORK = 103,
    ZAFO_CFG_GET_NETWORK = 1000, /**< ZAFO_DVR_NET_CFG */
    ZAFO_CFG_SET_NETWORK = 1001,
    ZAFO_CFG_GET_MULTI_NETWORK = 1161, /**< ZAFO_DVR_MULTI_NET_CFG */
    ZAFO_CFG_SET_MULTI_NETWORK = 1162
};

typedef struct ZAFO_DVR_IPV4_NET_INTERFACE {
    char sAddress1[16];
    char sAddress2[16];
    uint32_t dwField32;
    uint16_t wField36;
    uint8_t byHardwareAddress[6];
} ZAFO_DVR_IPV4_NET_INTERFACE;

/** The first generation: IPv4 only. */
typedef struct ZAFO_DVR_IPV4_NET_CFG {
    uint32_t dwSize;
    ZAFO_DVR_IPV4_NET_INTERFACE struInterface[2];
    char sAddress92[16];
    uint16_t wField108;
    char sAddress110[16];
    char sMulticastAddress[16];
    char sAddress142[16];
    char sAddress158[16];
    uint8_t byField174[128];
    uint8_t byReserved302[2];
    uint32_t dwField304;
    char sField308[32];
    uint8_t byField340[16];
    char sAddress356[16];
    uint16_t wField372;
    uint8_t byReserved374[2];
} ZAFO_DVR_IPV4_NET_CFG;

typedef struct ZAFO_DVR_NET_INTERFACE {
    ZAFO_DVR_IPADDR struAddress1;
    ZAFO_DVR_IPADDR struAddress2;
    uint32_t dwField288;
    uint16_t wField292;
    uint16_t wField294;
    uint8_t byHardwareAddress[6];
    uint8_t byReserved302[2];
} ZAFO_DVR_NET_INTERFACE;

typedef struct ZAFO_DVR_NET_CFG {
    uint32_t dwSize;
    ZAFO_DVR_NET_INTERFACE struInterface[2];
    ZAFO_DVR_IPADDR struAddress612;
    ZAFO_DVR_IPADDR struAddress756;
    ZAFO_DVR_IPADDR struAddress900;
    uint16_t wField1044;
    uint16_t wField1046;
    uint16_t wField1048;
    uint8_t byField1050;
    uint8_t byField1051;
    ZAFO_DVR_IPADDR struAddress1052;
    ZAFO_DVR_IPADDR struAddress1196;
    char sField1340[64];
    uint16_t wField1404; /**< Never travels: 7070 from a first-generation device, else 0. */
    uint16_t wField1406;
    ZAFO_DVR_IPADDR struMulticastAddress;
    ZAFO_DVR_IPADDR struAddress1552;
    uint32_t dwField1696;
    char sField1700[32];
    uint8_t byField1732[16];
    ZAFO_DVR_IPADDR struAddress1748;
    uint8_t byReserved1892[64];
} ZAFO_DVR_NET_CFG;

typedef struct ZAFO_DVR_MULTI_NET_INTERFACE {
    ZAFO_DVR_IPADDR struAddress1;
    ZAFO_DVR_IPADDR struAddress2;
    uint32_t dwField288;
    uint8_t byReserved292[2];
    uint16_t wField294;
    uint8_t byHardwareAddress[6];
    uint8_t byReserved302[2];
    uint8_t byField304;
    uint8_t byReserved305[3];
    ZAFO_DVR_IPADDR struAddress3;
    ZAFO_DVR_IPADDR struAddress4;
    ZAFO_DVR_IPADDR struAddress5;
} ZAFO_DVR_MULTI_NET_INTERFACE;

/** For a device with up to four interfaces. An older device fills the first two. */
typedef struct ZAFO_DVR_MULTI_NET_CFG {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byReserved6[2];
    ZAFO_DVR_MULTI_NET_INTERFACE struInterface[4];
    ZAFO_DVR_IPADDR struAddress2968;
    ZAFO_DVR_IPADDR struAddress3112;
    ZAFO_DVR_IPADDR struAddress3256;
    uint16_t wField3400;
    uint16_t wField3402;
    uint16_t wField3404;
    char sField3406[64];
    uint16_t wField3470;
    uint16_t wField3472;
    uint16_t wField3474;
    uint8_t byReserved3476[6];
    ZAFO_DVR_IPADDR struMulticastAddress;
    uint8_t byReserved3626[2];
    uint32_t dwField3628;
    char sField3632[32];
    uint8_t byField3664[16];
    ZAFO_DVR_IPADDR struAddress3680;
    uint8_t byReserved3824[24];
} ZAFO_DVR_MULTI_NET_CFG;

#endif
