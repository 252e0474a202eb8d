#include <quorvex/device_alarms.h>

#include "layout/Layout.h"

static_assert(sizeof(ZAFO_DVR_ALARM_INFO) == 216);
static_assert(sizeof(ZAFO_DVR_ALARM_INFO_V30) == 268);
static_assert(sizeof(ZAFO_DVR_TEXT_ALARM_INFO) == 252);
static_assert(sizeof(ZAFO_DVR_TEXT_ALARM_INFO_V30) == 304);
static_assert(sizeof(ZAFO_DVR_GPS_ALARM) == 76);
static_assert(sizeof(ZAFO_DVR_ALARM_1104_INFO) == 156);
static_assert(sizeof(ZAFO_DVR_ALARM_1105_INFO) == 676);
static_assert(sizeof(ZAFO_DVR_IP_ALARM_ENTRY) == 20);
static_assert(sizeof(ZAFO_DVR_IP_ALARM_INFO) == 12448);
static_assert(sizeof(ZAFO_DVR_IP_ALARM_INFO_V31) == 14496);
static_assert(offsetof(ZAFO_DVR_DEFEND_DEV_ALARM, pList) == quorvex::ByPointerWidth(64, 64));
static_assert(sizeof(ZAFO_DVR_DEFEND_DEV_ALARM) == quorvex::ByPointerWidth(68, 72));
static_assert(sizeof(ZAFO_DVR_ALARM_4005_INFO) == 376);
static_assert(sizeof(ZAFO_DVR_ALARM_4520_INFO) == 112);
static_assert(sizeof(ZAFO_DVR_ALARM_5000_INFO) == 28);
static_assert(sizeof(ZAFO_DVR_ALARM_5001_INFO) == 104);
static_assert(sizeof(ZAFO_DVR_ALARM_1150_INFO) == 220);
static_assert(sizeof(ZAFO_DVR_ALARM_1151_INFO) == 216);
static_assert(sizeof(ZAFO_DVR_VQD_DIAGNOSE_INFO) == 64);
static_assert(sizeof(ZAFO_DVR_AUX_ALARM_BODY) == 264);
static_assert(sizeof(ZAFO_DVR_AUX_ALARM_RESULT) == 340);
static_assert(sizeof(ZAFO_DVR_ALARM_2810_BODY) == 48);
static_assert(sizeof(ZAFO_DVR_ALARM_2810_INFO) == 88);
static_assert(offsetof(ZAFO_DVR_ALARM_2900_INFO, pData) == quorvex::ByPointerWidth(108, 112));
static_assert(sizeof(ZAFO_DVR_ALARM_2900_INFO) == quorvex::ByPointerWidth(112, 120));
