#include <quorvex/config/picture.h>

static_assert(sizeof(ZAFO_DVR_FRAME_POSITION) == 4);
static_assert(sizeof(ZAFO_DVR_FRAME_RECT) == 8);
static_assert(sizeof(ZAFO_DVR_BASIC_PICTURE_CFG) == 868);
static_assert(sizeof(ZAFO_DVR_PICTURE_CFG) == 892);
static_assert(sizeof(ZAFO_DVR_PICTURE_EX_CFG) == 7752);
