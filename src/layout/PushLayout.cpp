#include <quorvex/push.h>

#include <cstddef>

static_assert(sizeof(ZAFO_DVR_ALARM_6001_INFO) == 116);
static_assert(sizeof(ZAFO_DVR_PUSH_PREVIEW_REQUEST) == 154);
static_assert(offsetof(ZAFO_DVR_PUSH_PREVIEW_REQUEST, byField152) == 152);
static_assert(sizeof(ZAFO_DVR_PUSH_PREVIEW_RESULT) == 152);
static_assert(sizeof(ZAFO_DVR_PUSH_PLAYBACK_REQUEST) == 256);
static_assert(offsetof(ZAFO_DVR_PUSH_PLAYBACK_REQUEST, wPort) == 248);
static_assert(sizeof(ZAFO_DVR_PUSH_VOICE_REQUEST) == 150);
static_assert(sizeof(ZAFO_DVR_PUSH_ALARM_REQUEST) == 146);
