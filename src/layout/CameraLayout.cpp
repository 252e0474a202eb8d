#include <quorvex/config/camera.h>

#include <cstddef>

static_assert(offsetof(ZAFO_DVR_WIRELESS_ITEM_TYPE1, struMask) == 36);
static_assert(sizeof(ZAFO_DVR_WIRELESS_ITEM_TYPE1) == 424);
static_assert(sizeof(ZAFO_DVR_WIRELESS_ITEM_BODY) == 1904);
static_assert(sizeof(ZAFO_DVR_WIRELESS_ITEM) == 1908);
static_assert(sizeof(ZAFO_DVR_WIRELESS_CFG) == 15332);
static_assert(sizeof(ZAFO_DVR_CFG3211) == 68);
static_assert(sizeof(ZAFO_DVR_CFG3218) == 36);
static_assert(sizeof(ZAFO_DVR_CFG3221) == 44);
static_assert(sizeof(ZAFO_DVR_CFG3232) == 1048);
static_assert(sizeof(ZAFO_DVR_CFG3234) == 36);
static_assert(sizeof(ZAFO_DVR_CFG3314) == 144);
static_assert(sizeof(ZAFO_DVR_CONTROL3205) == 40);
static_assert(sizeof(ZAFO_DVR_CONTROL3207) == 24);
static_assert(sizeof(ZAFO_DVR_CONTROL3208) == 24);
static_assert(offsetof(ZAFO_DVR_CONTROL3213, struPoint) == 12);
static_assert(sizeof(ZAFO_DVR_CONTROL3213) == 60);
static_assert(offsetof(ZAFO_DVR_CONTROL3214, struPoint) == 12);
static_assert(sizeof(ZAFO_DVR_CONTROL3214) == 56);
static_assert(offsetof(ZAFO_DVR_CONTROL3215, struPoint) == 12);
static_assert(sizeof(ZAFO_DVR_CONTROL3215) == 60);
static_assert(sizeof(ZAFO_DVR_CONTROL3220) == 80);
static_assert(sizeof(ZAFO_DVR_CONTROL3313) == 80);
static_assert(offsetof(ZAFO_DVR_CONTROL3316, struPoint) == 8);
static_assert(sizeof(ZAFO_DVR_CONTROL3316) == 80);
