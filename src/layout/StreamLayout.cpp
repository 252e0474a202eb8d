#include <quorvex/config/stream.h>

static_assert(sizeof(ZAFO_DVR_STREAM_RECORD_STATUS) == 20);
