#include <quorvex/config/compression.h>

static_assert(sizeof(ZAFO_DVR_STREAM_COMPRESSION) == 28);
static_assert(sizeof(ZAFO_DVR_COMPRESSION_CFG) == 116);
