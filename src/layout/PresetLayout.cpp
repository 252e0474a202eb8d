#include <quorvex/config/presets.h>

static_assert(sizeof(ZAFO_DVR_PRESET_COND) == 20);
static_assert(sizeof(ZAFO_DVR_PRESET_CFG) == 48);
static_assert(sizeof(ZAFO_DVR_CRUISE_POINT_CFG) == 48);
static_assert(sizeof(ZAFO_DVR_CRUISE_CFG) == 1576);
static_assert(sizeof(ZAFO_DVR_TOUR_ENTRY) == 20);
static_assert(sizeof(ZAFO_DVR_TOUR_TABLE) == 1476);
static_assert(sizeof(ZAFO_DVR_PRESET_NAME) == 104);
static_assert(sizeof(ZAFO_DVR_PRESET_NAME_LIST) == 26624);
