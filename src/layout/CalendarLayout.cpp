#include <quorvex/config/calendar.h>

static_assert(sizeof(ZAFO_DVR_CALIBRATE_TIME) == 44);
static_assert(sizeof(ZAFO_DVR_DATE_MODE2) == 8);
static_assert(sizeof(ZAFO_DVR_DATE_BODY) == 8);
static_assert(sizeof(ZAFO_DVR_DATED_ENTRY) == 68);
static_assert(sizeof(ZAFO_DVR_DATED_LIST_CFG) == 2340);
static_assert(sizeof(ZAFO_DVR_DATE_MODE_DAY) == 24);
static_assert(sizeof(ZAFO_DVR_DATE_MODE_AREA) == 320);
static_assert(sizeof(ZAFO_DVR_DATE_MODE_CFG) == 328);
