#include <quorvex/vca_alarms.h>

#include "layout/Layout.h"

static_assert(offsetof(ZAFO_VCA_DEV_ADDR, wPort) == 144);
static_assert(sizeof(ZAFO_VCA_DEV_ADDR) == 148);
static_assert(sizeof(ZAFO_VCA_BEHAVIOR_OBJECT) == 48);
static_assert(sizeof(ZAFO_VCA_BEHAVIOR_RESULT_EXT1) == 88);
static_assert(sizeof(ZAFO_VCA_BEHAVIOR_RESULT_EXT2) == 32);
static_assert(sizeof(ZAFO_DVR_ALARM_PICTURE) == quorvex::ByPointerWidth(92, 104));
static_assert(sizeof(ZAFO_DVR_ALARM_4500_ENTRY) == 112);
static_assert(offsetof(ZAFO_DVR_ALARM_4500_INFO, struEntry) == 112);
static_assert(sizeof(ZAFO_DVR_ALARM_4500_INFO) == 3712);
static_assert(sizeof(ZAFO_DVR_ALARM_5100_INFO) == 468);
static_assert(sizeof(ZAFO_DVR_ALARM_3057_INFO) == 388);
static_assert(sizeof(ZAFO_DVR_ALARM_3052_INFO) == quorvex::ByPointerWidth(968, 1016));
static_assert(offsetof(ZAFO_DVR_ITS_GATE_FACE_INFO, struDevice) == 172);
static_assert(offsetof(ZAFO_DVR_ITS_GATE_FACE_INFO, dwPictureLength) == 320);
static_assert(sizeof(ZAFO_DVR_ITS_GATE_FACE_INFO) == quorvex::ByPointerWidth(652, 664));
static_assert(sizeof(ZAFO_DVR_ALARM_3056_INFO) == quorvex::ByPointerWidth(712, 736));
