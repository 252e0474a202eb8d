#include <quorvex/capture_alarms.h>

#include "layout/Layout.h"

static_assert(offsetof(ZAFO_DVR_ALARM_1106_INFO, pPicture2) == quorvex::ByPointerWidth(276, 280));
static_assert(offsetof(ZAFO_DVR_ALARM_1106_INFO, pPicture1) == quorvex::ByPointerWidth(280, 288));
static_assert(sizeof(ZAFO_DVR_ALARM_1106_INFO) == quorvex::ByPointerWidth(284, 296));
static_assert(offsetof(ZAFO_DVR_FACE_SNAP_RESULT, pPicture) == quorvex::ByPointerWidth(276, 280));
static_assert(sizeof(ZAFO_DVR_FACE_SNAP_RESULT) == quorvex::ByPointerWidth(284, 296));
static_assert(offsetof(ZAFO_DVR_FACE_SNAP_MATCH_RESULT, pPicture1) == quorvex::ByPointerWidth(192, 192));
static_assert(offsetof(ZAFO_DVR_FACE_SNAP_MATCH_RESULT, pPicture2) == quorvex::ByPointerWidth(396, 400));
static_assert(sizeof(ZAFO_DVR_FACE_SNAP_MATCH_RESULT) == quorvex::ByPointerWidth(460, 472));
static_assert(offsetof(ZAFO_DVR_SNAP_RESULT, pPicture4) == quorvex::ByPointerWidth(72, 72));
static_assert(offsetof(ZAFO_DVR_SNAP_RESULT, pPicture5) == quorvex::ByPointerWidth(76, 80));
static_assert(offsetof(ZAFO_DVR_SNAP_RESULT, pPicture6) == quorvex::ByPointerWidth(80, 88));
static_assert(offsetof(ZAFO_DVR_SNAP_RESULT, pPicture1) == quorvex::ByPointerWidth(228, 240));
static_assert(offsetof(ZAFO_DVR_SNAP_RESULT, pPicture2) == quorvex::ByPointerWidth(232, 248));
static_assert(sizeof(ZAFO_DVR_SNAP_RESULT) == quorvex::ByPointerWidth(236, 256));
static_assert(offsetof(ZAFO_DVR_ALARM_3050_INFO, struPicture) == quorvex::ByPointerWidth(312, 312));
static_assert(sizeof(ZAFO_DVR_ALARM_3050_INFO) == quorvex::ByPointerWidth(864, 936));
static_assert(sizeof(ZAFO_DVR_ALARM_3051_ENTRY) == 36);
static_assert(sizeof(ZAFO_DVR_ALARM_3051_INFO) == 368);
