#include <quorvex/callbacks.h>

#include <cstddef>

static_assert(sizeof(ZAFO_DVR_ALARMER_INFO) == 376);
static_assert(offsetof(ZAFO_DVR_ALARMER_INFO, wDevicePort) == 102);
static_assert(offsetof(ZAFO_DVR_ALARMER_INFO, wConnectionPort) == 362);
static_assert(sizeof(ZAFO_DVR_PUSH_DEVICE_INFO) == 116);
static_assert(sizeof(ZAFO_DVR_PUSH_HEARTBEAT_PARAM) == 16);
static_assert(sizeof(ZAFO_DVR_LIVE_VIEW_OFFER) == 16);
static_assert(sizeof(ZAFO_DVR_PLAYBACK_OFFER) == 152);
static_assert(offsetof(ZAFO_DVR_PLAYBACK_OFFER, dwRequestID) == 104);
static_assert(sizeof(ZAFO_DVR_PICTURE_VIEW_OFFER) == 160);
