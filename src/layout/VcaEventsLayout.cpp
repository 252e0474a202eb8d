#include <quorvex/config/vca_events.h>

#include <cstddef>

static_assert(offsetof(ZAFO_VCA_LINE_EVENT_CFG, struSegment) == 488);
static_assert(sizeof(ZAFO_VCA_LINE_EVENT_CFG) == 1440);
static_assert(offsetof(ZAFO_VCA_AREA_EVENT_CFG, struSegment) == 744);
static_assert(sizeof(ZAFO_VCA_AREA_EVENT_CFG) == 1696);
static_assert(offsetof(ZAFO_DVR_CFG3366, struSegment) == 68);
static_assert(sizeof(ZAFO_DVR_CFG3366) == 920);
