#include <quorvex/config/channel_group.h>

#include <cstddef>

static_assert(sizeof(ZAFO_DVR_CHANNEL_GROUP) == 76);
