#include <quorvex/playback.h>

#include "layout/Layout.h"

using quorvex::ByPointerWidth;

static_assert(sizeof(ZAFO_DVR_TIME_SPAN_COND) == 56);
static_assert(sizeof(ZAFO_DVR_STREAM_PLAY_COND) == ByPointerWidth(136, 144));
static_assert(offsetof(ZAFO_DVR_STREAM_PLAY_COND, hWindow) == ByPointerWidth(124, 128));
static_assert(sizeof(ZAFO_DVR_PCNVR_PLAY_COND) == ByPointerWidth(320, 328));
static_assert(offsetof(ZAFO_DVR_PCNVR_PLAY_COND, sTextA) == 152);
static_assert(sizeof(ZAFO_DVR_LABEL_RECORD) == 112);
