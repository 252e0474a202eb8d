#include <quorvex/snap_ability.h>

static_assert(sizeof(ZAFO_DVR_SNAP_CAMERA_ABILITY) == 40);
static_assert(sizeof(ZAFO_DVR_SNAP_ABILITY301) == 24);
