#include <quorvex/preview.h>
#include <quorvex/ptz.h>

#include "layout/Layout.h"

using quorvex::ByPointerWidth;

static_assert(sizeof(ZAFO_DVR_LIVEVIEW_INFO) == ByPointerWidth(60, 72));
static_assert(offsetof(ZAFO_DVR_LIVEVIEW_INFO, pWindow) == ByPointerWidth(12, 16));
static_assert(offsetof(ZAFO_DVR_LIVEVIEW_INFO, byRequestForm) == ByPointerWidth(24, 32));
static_assert(offsetof(ZAFO_DVR_LIVEVIEW_INFO, byProtocolType) == ByPointerWidth(57, 65));
static_assert(sizeof(ZAFO_DVR_LIVEVIEW_INFO_V30) == ByPointerWidth(12, 16));
static_assert(sizeof(ZAFO_DVR_CARD_LIVEVIEW_INFO) == ByPointerWidth(36, 40));
static_assert(offsetof(ZAFO_DVR_CARD_LIVEVIEW_INFO, pMulticastAddress) == 8);

static_assert(sizeof(ZAFO_DVR_PTZ_ZOOM_FRAME) == 20);
static_assert(sizeof(ZAFO_DVR_PTZ_PROTOCOL) == 20);
static_assert(sizeof(ZAFO_DVR_PTZ_PROTOCOL_LIST) == 4016);
static_assert(offsetof(ZAFO_DVR_PTZ_PROTOCOL_LIST, dwCount) == 4004);
