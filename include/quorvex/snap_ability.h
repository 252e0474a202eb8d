/* What ZAFO_DVR_GetDeviceAbility answers about a snapshot camera. */
#ifndef QUORVEX_SNAP_ABILITY_H
#define QUORVEX_SNAP_ABILITY_H

#include <quorvex/types.h>

/** ZAFO_ABILITY_SNAP_CAMERA */
typedef struct ZAFO_DVR_SNAP_CAMERA_ABILITY {
    uint32_t dwSize;
    uint8_t byField4[6];
    uint8_t byField10;
    uint8_t byField11;
    uint32_t dwField12;
    uint8_t byField16;
    uint8_t byField17;
    uint8_t byField18;
    uint8_t byField19;
    uint8_t byReserved20[20];
} ZAFO_DVR_SNAP_CAMERA_ABILITY;

/** ZAFO_ABILITY_SNAP_301 */
typedef struct ZAFO_DVR_SNAP_ABILITY301 {
    uint32_t dwSize;
    uint32_t dwField4;
    uint8_t byReserved8[16];
} ZAFO_DVR_SNAP_ABILITY301;

#endif
