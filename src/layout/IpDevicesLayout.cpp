#include <quorvex/config/ipdevices.h>

static_assert(sizeof(ZAFO_DVR_IP_DEVICE) == 232);
static_assert(sizeof(ZAFO_DVR_IP_DEVICE_EX) == 296);
static_assert(sizeof(ZAFO_DVR_IP_CHANNEL) == 36);
static_assert(sizeof(ZAFO_DVR_IP_DEVICES_CFG) == 8612);
static_assert(sizeof(ZAFO_DVR_IP_DEVICES_EX_CFG) == 10660);
static_assert(sizeof(ZAFO_DVR_CFG186) == 492);
static_assert(sizeof(ZAFO_DVR_SOURCE_KIND2) == 288);
static_assert(sizeof(ZAFO_DVR_SOURCE_KIND3) == 440);
static_assert(sizeof(ZAFO_DVR_SOURCE_KIND4) == 246);
static_assert(sizeof(ZAFO_DVR_SOURCE_KIND5) == 206);
static_assert(sizeof(ZAFO_DVR_SOURCE_KIND6) == 12);
static_assert(sizeof(ZAFO_DVR_CHANNEL_SOURCE) == 496);
static_assert(sizeof(ZAFO_DVR_CHANNEL_SOURCES_CFG) == 50792);
