#include <quorvex/shapes.h>
#include <quorvex/types.h>

static_assert(sizeof(ZAFO_DVR_IPADDR) == 144);
static_assert(sizeof(ZAFO_DVR_TIME_WORDS) == 24);
static_assert(sizeof(ZAFO_DVR_TIME_COMPACT) == 8);
static_assert(sizeof(ZAFO_DVR_TIME_SEGMENT) == 4);
static_assert(sizeof(ZAFO_VCA_POINT) == 8);
static_assert(sizeof(ZAFO_VCA_RECT) == 16);
static_assert(sizeof(ZAFO_VCA_LINE) == 16);
static_assert(sizeof(ZAFO_VCA_POLYGON) == 84);
static_assert(sizeof(ZAFO_VCA_RECT_PAIR) == 36);
static_assert(sizeof(ZAFO_DVR_SHORT_PAIR) == 4);
static_assert(sizeof(ZAFO_DVR_SHORT_RECT) == 8);
static_assert(sizeof(ZAFO_DVR_BIT_MASK96) == 100);
static_assert(sizeof(ZAFO_DVR_STREAM_INFO) == 72);
