/* Single analysis events of a camera's channels, each with its week schedule. */
#ifndef QUORVEX_CONFIG_VCA_EVENTS_H
#define QUORVEX_CONFIG_VCA_EVENTS_H

#include <quorvex/config/channel_group.h>
#include <quorvex/config/vca_rules.h>

/** For ZAFO_DVR_GetDeviceConfig and ZAFO_DVR_SetDeviceConfig, by ZAFO_DVR_CHANNEL_GROUP. */
enum {
    ZAFO_CFG_GET_LINE_EVENT = 3360, /**< ZAFO_VCA_LINE_EVENT_CFG */
    ZAFO_CFG_SET_LINE_EVENT = 3361,
    ZAFO_CFG_GET_AREA_EVENT = 3362, /**< ZAFO_VCA_AREA_EVENT_CFG */
    ZAFO_CFG_SET_AREA_EVENT = 3363,
    ZAFO_CFG_GET_3366 = 3366, /**< ZAFO_DVR_CFG3366 */
    ZAFO_CFG_SET_3366 = 3367
};

typedef struct ZAFO_VCA_LINE_EVENT_CFG {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    ZAFO_VCA_EVENT_BIT0 struRule[8];
    ZAFO_DVR_TIME_SEGMENT struSegment[7][8];
    uint32_t dwField712[67];
    uint8_t byReserved980[64];
    uint32_t dwField1044[66];
    uint8_t byReserved1308[132];
} ZAFO_VCA_LINE_EVENT_CFG;

typedef struct ZAFO_VCA_AREA_EVENT_CFG {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    ZAFO_VCA_EVENT_BIT3 struRule[8];
    ZAFO_DVR_TIME_SEGMENT struSegment[7][8];
    uint32_t dwField968[67];
    uint8_t byReserved1236[64];
    uint32_t dwField1300[66];
    uint8_t byReserved1564[132];
} ZAFO_VCA_AREA_EVENT_CFG;

typedef struct ZAFO_DVR_CFG3366 {
    uint32_t dwSize;
    uint8_t byField4;
    uint8_t byReserved5[3];
    ZAFO_VCA_EVENT_BIT20 struEvent;
    uint8_t byReserved16[52];
    ZAFO_DVR_TIME_SEGMENT struSegment[7][8];
    uint32_t dwField292[67];
    uint8_t byReserved560[64];
    uint32_t dwField624[2]; /**< Read only. */
    uint32_t dwField632[64];
    uint8_t byReserved888[32];
} ZAFO_DVR_CFG3366;

#endif
