/* The batch commands and remote controls of alarm panels. */
#ifndef QUORVEX_CONFIG_PANEL_ZONES_H
#define QUORVEX_CONFIG_PANEL_ZONES_H

#include <quorvex/config/control2013.h>
#include <quorvex/config/panel_lists.h>

enum {
    ZAFO_CFG_GET_2058 = 2058, /**< ZAFO_DVR_PANEL_POINT_CFG, by ZAFO_DVR_INPUT_INFO. */
    ZAFO_CFG_SET_2059 = 2059,
    ZAFO_CFG_GET_2064 = 2064, /**< ZAFO_DVR_CFG2064, by uint32_t; ZAFO_ALL_ITEMS reads up to 16. */
    ZAFO_CFG_SET_2065 = 2065
};

/** Commands of ZAFO_DVR_RemoteControl. */
enum {
    ZAFO_CONTROL_2013 = 2013, /**< ZAFO_DVR_CONTROL2013 */
    ZAFO_CONTROL_2014 = 2014, /**< ZAFO_DVR_CONTROL2013 */
    ZAFO_CONTROL_2017 = 2017, /**< ZAFO_DVR_CONTROL2013 */
    ZAFO_CONTROL_2027 = 2027, /**< ZAFO_DVR_CONTROL2013 */
    ZAFO_CONTROL_2028 = 2028, /**< ZAFO_DVR_CONTROL2013 */
    ZAFO_CONTROL_2029 = 2029, /**< ZAFO_DVR_CONTROL2013 */
    ZAFO_CONTROL_2036 = 2036, /**< ZAFO_DVR_CONTROL2036 */
    ZAFO_CONTROL_2043 = 2043  /**< No record. */
};

/** The members from dwField40 to dwField76 travel in mode 1 only. */
typedef struct ZAFO_DVR_PANEL_POINT_CFG {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byField8[32];
    uint32_t dwField40;
    uint32_t dwField44;
    uint8_t byField48;
    uint8_t byReserved49[3];
    uint32_t dwField52;
    uint32_t dwField56;
    uint32_t dwField60;
    uint32_t dwField64;
    uint32_t dwField68;
    uint32_t dwField72;
    uint32_t dwField76;
    uint8_t byReserved80[24];
    uint8_t byMode;
    uint8_t byReserved105[31];
} ZAFO_DVR_PANEL_POINT_CFG;

/** An entry of the zone list. Panels below version 0x04013049 carry no flags. */
typedef struct ZAFO_DVR_CFG2064 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byField5;
    uint8_t byReserved6[2];
    uint8_t byField8[4];
    uint8_t byField12[16];
    uint8_t byField28[512]; /**< Flags, each 0 or 1. */
    uint8_t byField540[32]; /**< Flags, each 0 or 1. */
    uint8_t byReserved572[256];
} ZAFO_DVR_CFG2064;

/** Panels below version 0x04012E05 can only arm the subsystem, for which dwField40 must be 1. */
typedef struct ZAFO_DVR_CONTROL2036 {
    uint32_t dwSize;
    uint8_t byField4[32];
    uint16_t wField36;
    uint8_t bySubSystem;
    uint8_t byReserved39;
    uint32_t dwField40;
    uint8_t byReserved44[32];
} ZAFO_DVR_CONTROL2036;

#endif
