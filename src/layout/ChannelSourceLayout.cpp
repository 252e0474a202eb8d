#include <quorvex/config/channel_source.h>

static_assert(sizeof(ZAFO_DVR_HOST_ADDRESS) == 144);
static_assert(sizeof(ZAFO_DVR_CFG6162) == 588);
