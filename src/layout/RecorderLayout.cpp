#include <quorvex/config/recorder.h>

#include <cstddef>

static_assert(sizeof(ZAFO_DVR_CFG6168) == 132);
static_assert(sizeof(ZAFO_DVR_CFG6170) == 132);
static_assert(sizeof(ZAFO_DVR_CFG6175) == 132);
static_assert(sizeof(ZAFO_DVR_CFG6214) == 40);
static_assert(sizeof(ZAFO_DVR_CFG6218) == 36);
static_assert(sizeof(ZAFO_DVR_MRD_SEARCH_COND) == 112);
static_assert(sizeof(ZAFO_DVR_MRD_SEARCH_RESULT) == 68);
static_assert(sizeof(ZAFO_DVR_ACCESS_DEVICE_COND) == 300);
static_assert(sizeof(ZAFO_DVR_ACCESS_DEVICE_CHANNELS) == 104);
static_assert(sizeof(ZAFO_DVR_PREVIEW_SWITCH_COND) == 8);
static_assert(sizeof(ZAFO_DVR_PREVIEW_SWITCH_CFG) == 168);
static_assert(sizeof(ZAFO_DVR_USER_RIGHT_COND) == 80);
static_assert(sizeof(ZAFO_DVR_USER_RIGHT_CFG) == 152);
static_assert(sizeof(ZAFO_DVR_CONTROL6015) == 40);
static_assert(sizeof(ZAFO_DVR_CONTROL6106) == 24);
static_assert(sizeof(ZAFO_DVR_CONTROL6107) == 40);
static_assert(sizeof(ZAFO_DVR_CONTROL6144) == 144);
static_assert(sizeof(ZAFO_DVR_CONTROL6216_KIND0) == 18);
static_assert(sizeof(ZAFO_DVR_CONTROL6216_BODY) == 18);
static_assert(offsetof(ZAFO_DVR_CONTROL6216, uBody) == 148);
static_assert(sizeof(ZAFO_DVR_CONTROL6216) == 424);
static_assert(sizeof(ZAFO_DVR_CONTROL6220) == 44);
static_assert(sizeof(ZAFO_DVR_CONTROL6221) == 96);
static_assert(sizeof(ZAFO_DVR_CONTROL6223) == 212);
static_assert(sizeof(ZAFO_DVR_CONTROL6225) == 40);
static_assert(sizeof(ZAFO_DVR_CONTROL6227) == 192);
static_assert(sizeof(ZAFO_DVR_FC_INFO) == 84);
