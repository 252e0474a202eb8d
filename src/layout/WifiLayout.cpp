#include <quorvex/config/wifi.h>

#include <cstddef>

static_assert(sizeof(ZAFO_DVR_WIFI_ACCESS_POINT) == 52);
static_assert(offsetof(ZAFO_DVR_WIFI_AP_LIST, struAccessPoint) == 8);
static_assert(sizeof(ZAFO_DVR_WIFI_AP_LIST) == 1048);
static_assert(sizeof(ZAFO_DVR_WIFI_FOUR_KEYS) == 148);
static_assert(sizeof(ZAFO_DVR_WIFI_ONE_KEY) == 68);
static_assert(sizeof(ZAFO_DVR_WIFI_SUB_MODE) == 104);
static_assert(sizeof(ZAFO_DVR_WIFI_SECURITY) == 148);
static_assert(offsetof(ZAFO_DVR_WIFI_CFG, uSecurity) == 148);
static_assert(sizeof(ZAFO_DVR_WIFI_CFG) == 296);
static_assert(sizeof(ZAFO_DVR_CFG309) == 8);
static_assert(sizeof(ZAFO_DVR_CFG310) == 256);
