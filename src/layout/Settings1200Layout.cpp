#include <quorvex/config/settings1200.h>

static_assert(sizeof(ZAFO_DVR_CFG11070) == 284);
static_assert(sizeof(ZAFO_DVR_CFG1242) == 276);
static_assert(sizeof(ZAFO_DVR_CFG1252_ENTRY) == 8);
static_assert(sizeof(ZAFO_DVR_CFG1252) == 92);
static_assert(sizeof(ZAFO_DVR_CFG1254_BLOCK) == 476);
static_assert(sizeof(ZAFO_DVR_CFG1254) == 1000);
static_assert(sizeof(ZAFO_DVR_CFG1256_ENTRY) == 180);
static_assert(sizeof(ZAFO_DVR_CFG1256) == 23080);
static_assert(sizeof(ZAFO_DVR_CFG1278_BLOCK) == 48);
static_assert(sizeof(ZAFO_DVR_CFG1278) == 160);
static_assert(sizeof(ZAFO_DVR_CFG1280_BLOCK) == 36);
static_assert(sizeof(ZAFO_DVR_CFG1280) == 1840);
static_assert(sizeof(ZAFO_DVR_CFG1282_DAY) == 4);
static_assert(sizeof(ZAFO_DVR_CFG1282_SEGMENT) == 8);
static_assert(sizeof(ZAFO_DVR_CFG1282) == 596);
static_assert(sizeof(ZAFO_DVR_CFG1286) == 248);
