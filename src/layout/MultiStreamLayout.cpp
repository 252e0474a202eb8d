#include <quorvex/config/multistream.h>

static_assert(sizeof(ZAFO_DVR_MULTI_STREAM_COND) == 112);
static_assert(sizeof(ZAFO_DVR_MULTI_STREAM_CFG) == 116);
