#include <quorvex/recordings.h>

static_assert(sizeof(ZAFO_DVR_PICTURE_SEARCH_RET) == 164);
static_assert(sizeof(ZAFO_DVR_LABEL_ID) == 64);
static_assert(sizeof(ZAFO_DVR_TRANSFER_COND) == 44);
static_assert(sizeof(ZAFO_DVR_LOCK_NAME_COND) == 36);
static_assert(sizeof(ZAFO_DVR_LOCK_TIME_COND) == 76);
static_assert(sizeof(ZAFO_DVR_LOCK_STREAM_COND) == 144);
static_assert(sizeof(ZAFO_DVR_LOCK_TIME_RANGE) == 72);
