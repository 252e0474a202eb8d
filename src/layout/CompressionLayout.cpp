#include <quorvex/config/compression.h>

static_assert(sizeof(ZAFO_DVR_STREAM_COMPRESSION) == 28);
static_assert(sizeof(ZAFO_DVR_COMPRESSION_CFG) == 116);
static_assert(sizeof(ZAFO_DVR_BASIC_STREAM_COMPRESSION) == 12);
static_assert(sizeof(ZAFO_DVR_BASIC_COMPRESSION_CFG) == 28);
static_assert(sizeof(ZAFO_DVR_DUAL_STREAM_COMPRESSION) == 16);
static_assert(sizeof(ZAFO_DVR_DUAL_COMPRESSION_CFG) == 36);
