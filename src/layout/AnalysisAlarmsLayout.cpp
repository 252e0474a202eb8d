#include <quorvex/analysis_alarms.h>

#include "layout/Layout.h"

static_assert(sizeof(ZAFO_VCA_MARKED_RECT) == 20);
static_assert(sizeof(ZAFO_VCA_ALARM_RULE) == 132);
static_assert(sizeof(ZAFO_VCA_ALARM_TARGET) == 56);
static_assert(sizeof(ZAFO_VCA_MARKED_LINE) == 20);
static_assert(offsetof(ZAFO_DVR_ALARM_1102_INFO, pPicture) == quorvex::ByPointerWidth(336, 336));
static_assert(sizeof(ZAFO_DVR_ALARM_1102_INFO) == quorvex::ByPointerWidth(340, 344));
static_assert(sizeof(ZAFO_DVR_ALARM_1103_SPAN) == 140);
static_assert(sizeof(ZAFO_DVR_ALARM_1103_INFO) == 344);
static_assert(sizeof(ZAFO_DVR_ALARM_1107_ENTRY) == 60);
static_assert(sizeof(ZAFO_DVR_ALARM_1107_INFO) == 684);
static_assert(offsetof(ZAFO_DVR_ALARM_1110_INFO, pPicture) == quorvex::ByPointerWidth(260, 264));
static_assert(sizeof(ZAFO_DVR_ALARM_1110_INFO) == quorvex::ByPointerWidth(304, 312));
static_assert(offsetof(ZAFO_DVR_ALARM_1115_INFO, pPicture) == quorvex::ByPointerWidth(372, 376));
static_assert(sizeof(ZAFO_DVR_ALARM_1115_INFO) == quorvex::ByPointerWidth(504, 512));
static_assert(sizeof(ZAFO_DVR_ALARM_1111_ENTRY) == 116);
static_assert(sizeof(ZAFO_DVR_ALARM_1111_INFO) == 1124);
static_assert(sizeof(ZAFO_DVR_ALARM_1114_ENTRY) == 172);
static_assert(sizeof(ZAFO_DVR_ALARM_1114_INFO) == 1700);
static_assert(offsetof(ZAFO_DVR_ALARM_1113_INFO, struPicture) == quorvex::ByPointerWidth(628, 632));
static_assert(sizeof(ZAFO_DVR_ALARM_1113_INFO) == quorvex::ByPointerWidth(1492, 1592));
