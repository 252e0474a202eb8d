/* The settings of a video control system, which drives a wall of screens from many signals. */
#ifndef QUORVEX_CONFIG_VCS_H
#define QUORVEX_CONFIG_VCS_H

#include <quorvex/config/control2013.h>
#include <quorvex/decoder_sources.h>

/** The commands 1618 to 1622 and those from 1650 on are batch commands; the others but 1614 take a channel.
 *  The conditions of 1619 to 1621 are uint32_t item numbers, and the two gets also take ZAFO_ALL_ITEMS. Those
 *  from 1650 on are ZAFO_DVR_VCS_DEVICE_ID records. 1618 and 1622 need none.
 *  The device commands behind 1609, 1616 and 1658 are unconfirmed. */
enum {
    ZAFO_CFG_GET_VCS_DEVICE = 1601, /**< ZAFO_DVR_VCS_DEVICE_CFG */
    ZAFO_CFG_SET_VCS_DEVICE = 1602,
    ZAFO_CFG_GET_VCS_WINDOW = 1603,        /**< ZAFO_DVR_VCS_WINDOW */
    ZAFO_CFG_GET_VCS_SCREENS = 1605,       /**< ZAFO_DVR_VCS_SCREEN_ALL */
    ZAFO_CFG_SET_VCS_SCREEN = 1606,        /**< ZAFO_DVR_VCS_SCREEN */
    ZAFO_CFG_SET_1607 = 1607,              /**< A uint32_t. */
    ZAFO_CFG_GET_VCS_INPUT_SIGNALS = 1608, /**< ZAFO_DVR_VCS_INPUT_SIGNAL_ALL */
    ZAFO_CFG_SET_VCS_INPUT_SIGNAL = 1609,  /**< ZAFO_DVR_VCS_INPUT_SIGNAL */
    ZAFO_CFG_GET_VCS_OUTPUT = 1611,        /**< ZAFO_DVR_VCS_OUTPUT */
    ZAFO_CFG_SET_VCS_OUTPUT = 1610,
    ZAFO_CFG_GET_VCS_BASE = 1612, /**< ZAFO_DVR_VCS_BASE_CFG */
    ZAFO_CFG_SET_VCS_BASE = 1613,
    ZAFO_CFG_GET_1614 = 1614,               /**< ZAFO_DVR_CFG1614 */
    ZAFO_CFG_SET_VCS_PLAN = 1616,           /**< ZAFO_DVR_VCS_PLAN */
    ZAFO_CFG_SET_1617 = 1617,               /**< A uint32_t. */
    ZAFO_CFG_GET_VCS_STATUS = 1618,         /**< ZAFO_DVR_VCS_STATUS */
    ZAFO_CFG_GET_VCS_DISPLAY_OUTPUT = 1619, /**< ZAFO_DVR_VCS_DISPLAY_OUTPUT */
    ZAFO_CFG_SET_VCS_DISPLAY_OUTPUT = 1620,
    ZAFO_CFG_GET_VCS_DISPLAY_SCREEN = 1621, /**< ZAFO_DVR_VCS_DISPLAY_SCREEN */
    ZAFO_CFG_SET_VCS_DISPLAY_SCREEN = 1622, /**< ZAFO_DVR_VCS_DISPLAY_SCREEN */
    ZAFO_CFG_GET_VCS_USER = 1623,           /**< ZAFO_DVR_VCS_USER */
    ZAFO_CFG_SET_VCS_USER = 1624,
    ZAFO_CFG_GET_1650 = 1650, /**< ZAFO_DVR_CFG1650 */
    ZAFO_CFG_SET_1651 = 1651,
    ZAFO_CFG_GET_VCS_ADDRESSES = 1652, /**< ZAFO_DVR_VCS_ADDRESSES */
    ZAFO_CFG_SET_VCS_ADDRESSES = 1653,
    ZAFO_CFG_GET_1654 = 1654, /**< ZAFO_DVR_CFG1654 */
    ZAFO_CFG_SET_1655 = 1655,
    ZAFO_CFG_SET_1656 = 1656,               /**< ZAFO_DVR_CFG1656 */
    ZAFO_CFG_SET_1657 = 1657,               /**< Takes no record. */
    ZAFO_CFG_SET_VCS_NETWORK_SIGNAL = 1658, /**< ZAFO_DVR_VCS_NETWORK_SIGNAL */
    ZAFO_CFG_SET_1659 = 1659                /**< Takes no record. */
};

/** Neither can be sent without its record. */
enum {
    ZAFO_CONTROL_1617 = 1617,      /**< ZAFO_DVR_CONTROL2013 */
    ZAFO_CONTROL_VCS_SCREEN = 1625 /**< ZAFO_DVR_VCS_SCREEN_REMOTE */
};

enum { ZAFO_VCS_MAX_ITEMS = 224 };
/** Which member of a union holds. With any other value none travels. */
enum { ZAFO_VCS_DEVICE_LOCAL = 0, ZAFO_VCS_DEVICE_NETWORK = 1 };
enum { ZAFO_VCS_OUTPUT_LOCAL = 1, ZAFO_VCS_OUTPUT_NETWORK = 2 };
/** Whether a plan's struStart or its struTimes travel. */
enum { ZAFO_VCS_PLAN_WITH_START = 2, ZAFO_VCS_PLAN_WITH_TIMES = 3 };

typedef struct ZAFO_DVR_VCS_WINDOW {
    uint32_t dwSize;
    uint8_t byField4[2];
    uint16_t wField6;
    uint32_t dwField8;
    uint16_t wField12[4];
    uint8_t byField20[3];
    uint8_t byReserved23;
    uint32_t dwField24;
    uint8_t byReserved28[16];
} ZAFO_DVR_VCS_WINDOW;

typedef struct ZAFO_DVR_VCS_SCREEN {
    uint32_t dwSize;
    uint8_t byField4[4];
    char sName[32];
    ZAFO_DVR_VCS_WINDOW struWindows[224];
    uint8_t byField9896[16];
} ZAFO_DVR_VCS_SCREEN;

/** From an older device, a screen of the wrong length stays zero. */
typedef struct ZAFO_DVR_VCS_SCREEN_ALL {
    uint32_t dwSize;
    ZAFO_DVR_VCS_SCREEN struScreens[16];
    uint8_t byField158596[4];
} ZAFO_DVR_VCS_SCREEN_ALL;

typedef struct ZAFO_DVR_VCS_INPUT_SIGNAL {
    uint32_t dwSize;
    uint8_t byField4[2];
    uint16_t wField6;
    char sName[32];
    uint8_t byField40[8];
    ZAFO_DVR_DYNAMIC_DECODE_V30 struDecode;
    uint16_t wField540[4];
    uint8_t byField548[2];
    uint8_t byField550[32];
    uint8_t byField582;
    uint8_t byReserved583;
} ZAFO_DVR_VCS_INPUT_SIGNAL;

/** A signal of the wrong length stays zero. */
typedef struct ZAFO_DVR_VCS_INPUT_SIGNAL_ALL {
    uint32_t dwSize;
    ZAFO_DVR_VCS_INPUT_SIGNAL struSignals[224];
    uint8_t byField130820[4];
} ZAFO_DVR_VCS_INPUT_SIGNAL_ALL;

typedef struct ZAFO_DVR_VCS_NETWORK_SIGNAL {
    uint32_t dwSize;
    char sName[32];
    ZAFO_DVR_DYNAMIC_DECODE_V30 struDecode;
    uint8_t byField528;
    uint8_t byReserved529[3];
    uint8_t byField532[32];
    uint8_t byField564[28];
} ZAFO_DVR_VCS_NETWORK_SIGNAL;

/** dwInnerSize is always sent and read as 52. */
typedef struct ZAFO_DVR_VCS_OUTPUT {
    uint32_t dwSize;
    uint8_t byField4[2];
    uint16_t wField6;
    uint8_t byField8[4];
    uint32_t dwInnerSize;
    uint8_t byField16[4];
    uint32_t dwField20;
    uint8_t byField24[64];
} ZAFO_DVR_VCS_OUTPUT;

typedef struct ZAFO_DVR_VCS_LOCAL_DEVICE {
    uint8_t byField0[2];
    uint8_t byReserved2[130];
    uint8_t byField132[40];
} ZAFO_DVR_VCS_LOCAL_DEVICE;

typedef struct ZAFO_DVR_VCS_NETWORK_DEVICE {
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wPort;
    uint8_t byReserved146[26];
} ZAFO_DVR_VCS_NETWORK_DEVICE;

typedef union ZAFO_DVR_VCS_DEVICE_LINK {
    ZAFO_DVR_VCS_LOCAL_DEVICE struLocal;
    ZAFO_DVR_VCS_NETWORK_DEVICE struNetwork;
} ZAFO_DVR_VCS_DEVICE_LINK;

/** byMode is a ZAFO_VCS_DEVICE_* value. */
typedef struct ZAFO_DVR_VCS_DEVICE_CFG {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byMode;
    uint8_t byField6[6];
    char sField12[32];
    uint8_t byField44[16];
    uint8_t byField60[32];
    ZAFO_DVR_VCS_DEVICE_LINK uLink;
    uint8_t byField264[32];
} ZAFO_DVR_VCS_DEVICE_CFG;

typedef struct ZAFO_DVR_VCS_BASE_CFG {
    uint32_t dwSize;
    uint8_t byField4[8];
    uint16_t wField12[4];
    uint32_t dwField20;
    uint16_t wField24[256];
    uint8_t byReserved536[32];
} ZAFO_DVR_VCS_BASE_CFG;

typedef struct ZAFO_DVR_CFG1614 {
    uint32_t dwSize;
    uint8_t byField4[68];
} ZAFO_DVR_CFG1614;

typedef struct ZAFO_DVR_VCS_PLAN_START {
    uint16_t wField0;
    uint8_t byField2[5];
    uint8_t byReserved7;
} ZAFO_DVR_VCS_PLAN_START;

typedef struct ZAFO_DVR_VCS_PLAN_TIME {
    uint8_t byField0;
    uint8_t byReserved1[3];
    uint16_t wField4;
    uint8_t byField6[6];
} ZAFO_DVR_VCS_PLAN_TIME;

typedef struct ZAFO_DVR_VCS_PLAN_ITEM {
    uint8_t byField0[2];
    uint16_t wField2;
    uint8_t byField4;
    uint8_t byReserved5[3];
    uint32_t dwField8;
    uint8_t byReserved12[32];
} ZAFO_DVR_VCS_PLAN_ITEM;

/** byType is a ZAFO_VCS_PLAN_* value, or another. */
typedef struct ZAFO_DVR_VCS_PLAN {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byType;
    uint8_t byReserved6[2];
    char sName[32];
    ZAFO_DVR_VCS_PLAN_START struStart;
    ZAFO_DVR_VCS_PLAN_TIME struTimes[7];
    uint32_t dwField132;
    ZAFO_DVR_VCS_PLAN_ITEM struItems[32];
    uint8_t byReserved1544[64];
} ZAFO_DVR_VCS_PLAN;

typedef struct ZAFO_DVR_VCS_STATUS {
    uint32_t dwSize;
    uint32_t dwField4;
    uint32_t dwField8;
    uint8_t byField12;
    uint8_t byReserved13[127];
} ZAFO_DVR_VCS_STATUS;

typedef struct ZAFO_DVR_VCS_LOCAL_OUTPUT {
    uint8_t byField0[2];
    uint8_t byReserved2[2];
    uint32_t dwField4;
    uint8_t byField8[4];
    uint32_t dwField12;
} ZAFO_DVR_VCS_LOCAL_OUTPUT;

typedef struct ZAFO_DVR_VCS_NETWORK_OUTPUT {
    ZAFO_DVR_IPADDR struAddress;
    uint16_t wPort;
    uint8_t byField146;
    uint8_t byReserved147;
} ZAFO_DVR_VCS_NETWORK_OUTPUT;

typedef union ZAFO_DVR_VCS_OUTPUT_LINK {
    ZAFO_DVR_VCS_LOCAL_OUTPUT struLocal;
    ZAFO_DVR_VCS_NETWORK_OUTPUT struNetwork;
} ZAFO_DVR_VCS_OUTPUT_LINK;

/** byMode is a ZAFO_VCS_OUTPUT_* value. */
typedef struct ZAFO_DVR_VCS_DISPLAY_OUTPUT {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    uint8_t byField8[32];
    uint32_t dwField40;
    uint16_t wField44[2];
    uint16_t wField48[224];
    uint8_t byField496[2];
    uint8_t byMode;
    uint8_t byReserved499;
    ZAFO_DVR_VCS_OUTPUT_LINK uLink;
    uint8_t byReserved648[196];
} ZAFO_DVR_VCS_DISPLAY_OUTPUT;

/** Only ZAFO_DVR_GetScreenList fills byField7 and byField12. */
typedef struct ZAFO_DVR_VCS_DISPLAY_SCREEN {
    uint32_t dwSize;
    uint16_t wField4;
    uint8_t byField6;
    uint8_t byField7;
    uint32_t dwField8;
    uint8_t byField12[16];
} ZAFO_DVR_VCS_DISPLAY_SCREEN;

typedef struct ZAFO_DVR_VCS_USER_RIGHT {
    uint8_t byField0;
    uint8_t byReserved1[3];
    uint32_t dwField4;
    uint16_t wField8;
    uint8_t byReserved10[18];
} ZAFO_DVR_VCS_USER_RIGHT;

typedef struct ZAFO_DVR_VCS_USER_ENTRY {
    uint8_t byField0;
    uint8_t byReserved1[3];
    uint32_t dwField4;
    uint8_t byReserved8[20];
} ZAFO_DVR_VCS_USER_ENTRY;

typedef struct ZAFO_DVR_VCS_USER {
    uint32_t dwSize;
    char sUserName[32];
    char sPassword[16];
    ZAFO_DVR_IPADDR struAddress;
    uint8_t byField196[7];
    uint8_t byReserved203;
    uint32_t dwField204;
    ZAFO_DVR_VCS_USER_RIGHT struRights[1024];
    ZAFO_DVR_VCS_USER_ENTRY struField28880[256];
    uint8_t byReserved36048[128];
} ZAFO_DVR_VCS_USER;

/** Names a device of the system, or a part of one. */
typedef struct ZAFO_DVR_VCS_DEVICE_ID {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byReserved8[28];
    uint32_t dwField36;
    uint32_t dwField40;
    uint8_t byReserved44[60];
} ZAFO_DVR_VCS_DEVICE_ID;

typedef struct ZAFO_DVR_CFG1650 {
    uint32_t dwSize;
    uint8_t byField4[2];
    uint8_t byReserved6[2];
    uint8_t byField8[32];
    uint8_t byReserved40[24];
} ZAFO_DVR_CFG1650;

typedef struct ZAFO_DVR_VCS_ADDRESS_BLOCK {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    ZAFO_DVR_IPADDR struAddress1;
    ZAFO_DVR_IPADDR struAddress2;
    ZAFO_DVR_IPADDR struAddress3;
    uint16_t wPort;
    uint8_t byField442[6];
    uint8_t byReserved448[16];
} ZAFO_DVR_VCS_ADDRESS_BLOCK;

typedef struct ZAFO_DVR_VCS_ADDRESSES {
    uint32_t dwSize;
    ZAFO_DVR_VCS_ADDRESS_BLOCK struBlocks[2];
    uint8_t byReserved932[64];
} ZAFO_DVR_VCS_ADDRESSES;

typedef struct ZAFO_DVR_CFG1654 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    uint8_t byField8[36];
    uint8_t byReserved44[44];
} ZAFO_DVR_CFG1654;

typedef struct ZAFO_DVR_CFG1656 {
    uint32_t dwSize;
    uint8_t byField4[2];
    uint8_t byReserved6[30];
} ZAFO_DVR_CFG1656;

/** Mode 3 sends one argument, and the modes 4 and 5 send both. */
typedef struct ZAFO_DVR_VCS_SCREEN_REMOTE {
    uint32_t dwSize;
    uint8_t byField4[4];
    uint32_t dwMode;
    uint8_t byArguments[2];
    uint8_t byReserved14[66];
} ZAFO_DVR_VCS_SCREEN_REMOTE;

#endif
