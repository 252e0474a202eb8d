#include <quorvex/direct_config.h>

static_assert(sizeof(ZAFO_DVR_SCALE_CFG) == 20);
static_assert(sizeof(ZAFO_DVR_RTSP_CFG) == 60);
