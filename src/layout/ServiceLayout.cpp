#include <quorvex/jobs.h>
#include <quorvex/screen_picture.h>
#include <quorvex/upgrade.h>

#include "layout/Layout.h"

using quorvex::ByPointerWidth;

static_assert(sizeof(ZAFO_DVR_OPTICAL_UPGRADE_PARAM) == 24);
static_assert(sizeof(ZAFO_DVR_DVCS_UPGRADE_PARAM) == 56);
static_assert(sizeof(ZAFO_DVR_DVCS_UPGRADE_PROGRESS) == 36);
static_assert(sizeof(ZAFO_DVR_NETWORK_FLOW_PARAM) == 20);
static_assert(sizeof(ZAFO_DVR_NETWORK_FLOW_REPORT) == 12);
static_assert(sizeof(ZAFO_DVR_T1_TEST_PARAM) == ByPointerWidth(276, 288));
static_assert(offsetof(ZAFO_DVR_T1_TEST_PARAM, cbData) == ByPointerWidth(268, 272));
static_assert(sizeof(ZAFO_DVR_PIC_UPLOAD_PARAM) == 80);
static_assert(sizeof(ZAFO_DVR_PIC_PREVIEW_PARAM) == 56);
static_assert(sizeof(ZAFO_DVR_PIC_VIEW_REQUEST) == 180);
static_assert(offsetof(ZAFO_DVR_PIC_VIEW_REQUEST, wPort) == 148);
