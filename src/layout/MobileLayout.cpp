#include <quorvex/mobile.h>

#include "layout/Layout.h"

static_assert(sizeof(ZAFO_DVR_DIAL_COND) == 2);
static_assert(sizeof(ZAFO_DVR_DIAL_PARAM) == 532);
static_assert(sizeof(ZAFO_DVR_SMS_ITEM) == 20);
static_assert(sizeof(ZAFO_DVR_SMS_LIST) == quorvex::ByPointerWidth(24, 32));
static_assert(sizeof(ZAFO_DVR_SMS_CONTENT) == 172);
static_assert(sizeof(ZAFO_DVR_SPRING_JPEG_PARAM) == 16);
