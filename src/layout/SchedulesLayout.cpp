#include <quorvex/config/schedules.h>

static_assert(sizeof(ZAFO_DVR_BIT_MASK4) == 8);
static_assert(sizeof(ZAFO_DVR_SCHEDULE_DAY) == 4);
static_assert(sizeof(ZAFO_DVR_SCHEDULE_SEGMENT) == 8);
static_assert(sizeof(ZAFO_DVR_CFG108) == 268);
static_assert(sizeof(ZAFO_DVR_CFG1004) == 508);
static_assert(sizeof(ZAFO_DVR_CFG114) == 272);
static_assert(sizeof(ZAFO_DVR_CFG1024) == 1020);
static_assert(sizeof(ZAFO_DVR_CFG116) == 152);
static_assert(sizeof(ZAFO_DVR_CFG1026) == 280);
static_assert(sizeof(ZAFO_DVR_CFG126) == 132);
static_assert(sizeof(ZAFO_DVR_CFG1034) == 3204);
