#include <quorvex/panel.h>

static_assert(sizeof(ZAFO_DVR_PANEL_ZONES) == 512);
static_assert(sizeof(ZAFO_DVR_PANEL_NAMED_VALUE) == 20);
static_assert(sizeof(ZAFO_DVR_PANEL_VALUE_LIST) == 5140);
static_assert(sizeof(ZAFO_DVR_ALARM_DEVICE_USER) == 440);
static_assert(sizeof(ZAFO_DVR_KEYBOARD_USER) == 1080);
static_assert(sizeof(ZAFO_DVR_OPERATE_USER) == 116);
static_assert(sizeof(ZAFO_DVR_AIR_CONDITION) == 16);
static_assert(sizeof(ZAFO_DVR_REPORT_MODE) == 44);
static_assert(sizeof(ZAFO_DVR_PANEL_ABILITY) == 220);
