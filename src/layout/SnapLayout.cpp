#include <quorvex/config/snap.h>

#include <cstddef>

static_assert(sizeof(ZAFO_DVR_CFG134) == 108);
static_assert(sizeof(ZAFO_DVR_CFG1070) == 8);
static_assert(sizeof(ZAFO_DVR_CFG1072) == 20);
static_assert(sizeof(ZAFO_DVR_CFG1074) == 16);
static_assert(sizeof(ZAFO_DVR_CFG1076) == 64);
static_assert(sizeof(ZAFO_DVR_CFG1078) == 64);
static_assert(sizeof(ZAFO_DVR_CFG1080) == 152);
static_assert(sizeof(ZAFO_DVR_CFG1086) == 76);
static_assert(sizeof(ZAFO_DVR_CFG1088) == 164);
static_assert(sizeof(ZAFO_DVR_CFG1090) == 1216);
static_assert(offsetof(ZAFO_DVR_CFG1092, struRect) == 16);
static_assert(sizeof(ZAFO_DVR_CFG1092) == 172);
static_assert(sizeof(ZAFO_DVR_CFG1094) == 32);
static_assert(sizeof(ZAFO_DVR_CFG1096) == 2504);
static_assert(sizeof(ZAFO_DVR_CFG3005) == 32);
static_assert(sizeof(ZAFO_DVR_CFG3015) == 36);
static_assert(offsetof(ZAFO_DVR_CFG3100, struRect) == 16);
static_assert(sizeof(ZAFO_DVR_CFG3100) == 144);
