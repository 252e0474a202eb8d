#include <quorvex/config/peripherals.h>

static_assert(sizeof(ZAFO_DVR_TEST_SPOT_CFG) == 20);
static_assert(sizeof(ZAFO_DVR_CABINET_ENTRY) == 60);
static_assert(sizeof(ZAFO_DVR_CABINET_CFG) == 572);
static_assert(sizeof(ZAFO_DVR_RS485_WORK_MODE) == 36);
static_assert(sizeof(ZAFO_DVR_TRANSPARENT_MODE1_PEER) == 168);
static_assert(sizeof(ZAFO_DVR_TRANSPARENT_MODE1) == 992);
static_assert(sizeof(ZAFO_DVR_TRANSPARENT_MODE2_PEER) == 164);
static_assert(sizeof(ZAFO_DVR_TRANSPARENT_MODE2) == 992);
static_assert(sizeof(ZAFO_DVR_TRANSPARENT_MODE) == 992);
static_assert(sizeof(ZAFO_DVR_TRANSPARENT_CHANNEL_CFG) == 1000);
