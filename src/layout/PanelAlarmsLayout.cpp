#include <quorvex/panel_alarms.h>

#include "layout/Layout.h"

static_assert(sizeof(ZAFO_DVR_SENSOR_ALARM) == 80);
static_assert(sizeof(ZAFO_DVR_ALARM_1122_INFO) == 80);
static_assert(sizeof(ZAFO_DVR_ALARM_1123_INFO) == 44);
static_assert(sizeof(ZAFO_DVR_ALARM_1125_INFO) == 76);
static_assert(sizeof(ZAFO_DVR_ALARM_1126_INFO) == 76);
static_assert(sizeof(ZAFO_DVR_ALARM_1127_INFO) == 168);
static_assert(sizeof(ZAFO_DVR_ALARM_1128_DETAIL) == 72);
static_assert(sizeof(ZAFO_DVR_ALARM_1128_INFO) == 96);
static_assert(sizeof(ZAFO_DVR_ALARM_1129_DETAIL) == 40);
static_assert(sizeof(ZAFO_DVR_ALARM_1129_INFO) == 80);
