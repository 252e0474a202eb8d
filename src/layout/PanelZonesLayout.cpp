#include <quorvex/config/panel_zones.h>

static_assert(sizeof(ZAFO_DVR_PANEL_POINT_CFG) == 136);
static_assert(sizeof(ZAFO_DVR_CFG2064) == 828);
static_assert(sizeof(ZAFO_DVR_CONTROL2036) == 76);
