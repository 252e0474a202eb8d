#include <quorvex/config/matrix.h>
#include <quorvex/config/wall.h>
#include <quorvex/matrix_resources.h>

#include "layout/Layout.h"

static_assert(sizeof(ZAFO_DVR_MATRIX_NET_CFG) == 3980);
static_assert(sizeof(ZAFO_DVR_CFG1130_GROUP) == 356);
static_assert(sizeof(ZAFO_DVR_CFG1130) == 2364);
static_assert(sizeof(ZAFO_DVR_CFG1140) == 1232);
static_assert(sizeof(ZAFO_DVR_CFG1151) == 252);
static_assert(sizeof(ZAFO_DVR_CFG1202) == 40);
static_assert(sizeof(ZAFO_DVR_CFG1300) == 36);
static_assert(sizeof(ZAFO_DVR_CFG1304) == 36);
static_assert(sizeof(ZAFO_DVR_CFG1306) == 44);
static_assert(sizeof(ZAFO_DVR_CFG1322) == 176);
static_assert(sizeof(ZAFO_DVR_CFG1501) == 36);
static_assert(sizeof(ZAFO_DVR_CFG1503) == 1308);
static_assert(sizeof(ZAFO_DVR_CFG1511) == 28);
static_assert(sizeof(ZAFO_DVR_CFG1713) == 332);
static_assert(sizeof(ZAFO_DVR_CFG1714) == 72);
static_assert(sizeof(ZAFO_DVR_CFG1716) == 80);
static_assert(sizeof(ZAFO_DVR_CONTROL1320) == 24);
static_assert(sizeof(ZAFO_DVR_WALL_CFG) == 68);
static_assert(sizeof(ZAFO_DVR_WALL_WINDOW) == 56);
static_assert(sizeof(ZAFO_DVR_WALL_WINDOW_EX) == 48);
static_assert(sizeof(ZAFO_DVR_WALL_SCENE) == 116);
static_assert(sizeof(ZAFO_DVR_WALL_OUTPUT) == 80);
static_assert(sizeof(ZAFO_DVR_WALL_COND) == 28);
static_assert(sizeof(ZAFO_DVR_CFG1710) == 20);
static_assert(sizeof(ZAFO_DVR_CFG1720) == 156);
static_assert(sizeof(ZAFO_DVR_CFG1722) == 48);
static_assert(sizeof(ZAFO_DVR_COND1724) == 176);
static_assert(sizeof(ZAFO_DVR_SERVER_CFG1724) == 240);
static_assert(sizeof(ZAFO_DVR_CFG9006) == 40);
static_assert(sizeof(ZAFO_DVR_CFG9009) == 60);
static_assert(sizeof(ZAFO_DVR_COND9010) == 12);
static_assert(sizeof(ZAFO_DVR_CFG9010) == 144);
static_assert(sizeof(ZAFO_DVR_CFG9013_ENTRY) == 160);
static_assert(sizeof(ZAFO_DVR_CFG9013) == 1316);
static_assert(sizeof(ZAFO_DVR_MATRIX_LIST) == quorvex::ByPointerWidth(28, 40));
static_assert(sizeof(ZAFO_DVR_MATRIX_TRUNK) == 72);
static_assert(sizeof(ZAFO_DVR_MATRIX_CAMERA) == 128);
static_assert(sizeof(ZAFO_DVR_MATRIX_MONITOR) == 124);
static_assert(sizeof(ZAFO_DVR_MATRIX_FORM) == 216);
static_assert(sizeof(ZAFO_DVR_MATRIX_INFO) == 396);
static_assert(sizeof(ZAFO_DVR_MATRIX_UART) == 68);
static_assert(sizeof(ZAFO_DVR_MATRIX_USER) == 72);
static_assert(sizeof(ZAFO_DVR_MATRIX_RESOURCE) == 2108);
static_assert(sizeof(ZAFO_DVR_MATRIX_USER_GROUP) == 1108);
