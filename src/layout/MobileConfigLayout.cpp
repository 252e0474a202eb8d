#include <quorvex/config/mobile.h>

static_assert(sizeof(ZAFO_DVR_CFG1145) == 456);
static_assert(sizeof(ZAFO_DVR_CFG1147) == 68);
static_assert(sizeof(ZAFO_DVR_CFG1170) == 360);
static_assert(sizeof(ZAFO_DVR_CFG1172) == 608);
static_assert(sizeof(ZAFO_DVR_CFG1173_ENTRY) == 224);
static_assert(sizeof(ZAFO_DVR_CFG1173) == 1836);
static_assert(sizeof(ZAFO_DVR_CFG1175) == 12);
static_assert(sizeof(ZAFO_DVR_CFG1176) == 48);
static_assert(sizeof(ZAFO_DVR_CFG8000) == 104);
static_assert(sizeof(ZAFO_DVR_CFG8002) == 748);
static_assert(sizeof(ZAFO_DVR_CFG8004) == 224);
static_assert(sizeof(ZAFO_DVR_CFG8006) == 116);
static_assert(sizeof(ZAFO_DVR_CFG8008) == 148);
static_assert(sizeof(ZAFO_DVR_CFG8010) == 212);
static_assert(sizeof(ZAFO_DVR_CFG8012) == 20);
static_assert(sizeof(ZAFO_DVR_CFG8014) == 340);
