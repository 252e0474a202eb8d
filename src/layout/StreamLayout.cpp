#include <quorvex/config/stream.h>

static_assert(sizeof(ZAFO_DVR_STREAM_SOURCE_TYPE0) == 272);
static_assert(sizeof(ZAFO_DVR_STREAM_SOURCE_TYPE4) == 244);
static_assert(sizeof(ZAFO_DVR_STREAM_SOURCE_TYPE6) == 224);
static_assert(sizeof(ZAFO_DVR_STREAM_SOURCE_BODY) == 296);
static_assert(sizeof(ZAFO_DVR_STREAM_SOURCE_CFG) == 304);
static_assert(sizeof(ZAFO_DVR_STREAM_RECORD_PLAN) == 512);
static_assert(sizeof(ZAFO_DVR_STREAM_RECORD_STATUS) == 20);
