/* The accounts of a device, in three generations. A right is 0 or 1; 12 local and 20 remote ones travel.
 * A set fails with ZAFO_ERR_DUPLICATE_USER when two accounts have one name. */
#ifndef QUORVEX_CONFIG_USERS_H
#define QUORVEX_CONFIG_USERS_H

#include <quorvex/shapes.h>

enum {
    ZAFO_CFG_GET_BASIC_USERS = 124, /**< ZAFO_DVR_BASIC_USER_CFG. */
    ZAFO_CFG_SET_BASIC_USERS = 125,
    ZAFO_CFG_GET_USERS = 202, /**< ZAFO_DVR_USER_CFG. */
    ZAFO_CFG_SET_USERS = 203,
    ZAFO_CFG_GET_USERS_EX = 1006, /**< ZAFO_DVR_USER_EX_CFG. */
    ZAFO_CFG_SET_USERS_EX = 1007
};

typedef struct ZAFO_DVR_BASIC_ACCOUNT {
    char sUserName[32];
    char sPassword[16];
    uint32_t dwLocalRight[32];
    uint32_t dwRemoteRight[32];
    char sAddress[16];
    uint8_t byHardwareAddress[6];
    uint8_t byReserved326[2];
} ZAFO_DVR_BASIC_ACCOUNT;

/** In the channel rights, bit i stands for channel i. */
typedef struct ZAFO_DVR_ACCOUNT {
    char sUserName[32];
    char sPassword[16];
    uint32_t dwLocalRight[32];
    uint32_t dwChannelRights4;
    uint32_t dwRemoteRight[32];
    uint32_t dwChannelRights1;
    uint32_t dwChannelRights5;
    char sAddress[16];
    uint8_t byHardwareAddress[6];
    uint8_t byReserved338[2];
} ZAFO_DVR_ACCOUNT;

typedef struct ZAFO_DVR_ACCOUNT_EX {
    char sUserName[32];
    char sPassword[16];
    uint8_t byLocalRight[32];
    uint8_t byRemoteRight[32];
    uint8_t byChannelRights1[64];
    uint8_t byChannelRights4[64];
    uint8_t byChannelRights5[64];
    uint8_t byChannelRights2[64];
    uint8_t byChannelRights3[64];
    uint8_t byChannelRights6[64];
    uint8_t byChannelRights7[64];
    uint8_t byChannelRights8[64];
    ZAFO_DVR_IPADDR struAddress;
    uint8_t byHardwareAddress[6];
    uint8_t byField774[4];
    uint8_t byReserved778[14];
} ZAFO_DVR_ACCOUNT_EX;

typedef struct ZAFO_DVR_BASIC_USER_CFG {
    uint32_t dwSize; /**< sizeof this record. */
    ZAFO_DVR_BASIC_ACCOUNT struUser[16];
} ZAFO_DVR_BASIC_USER_CFG;

typedef struct ZAFO_DVR_USER_CFG {
    uint32_t dwSize; /**< sizeof this record. */
    ZAFO_DVR_ACCOUNT struUser[16];
} ZAFO_DVR_USER_CFG;

typedef struct ZAFO_DVR_USER_EX_CFG {
    uint32_t dwSize; /**< sizeof this record. */
    ZAFO_DVR_ACCOUNT_EX struUser[32];
} ZAFO_DVR_USER_EX_CFG;

#endif
