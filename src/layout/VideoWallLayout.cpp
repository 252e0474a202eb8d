#include <quorvex/config/control2013.h>
#include <quorvex/config/vcs.h>
#include <quorvex/matrix_control.h>
#include <quorvex/matrix_plans.h>
#include <quorvex/matrix_scenes.h>
#include <quorvex/matrix_systems.h>
#include <quorvex/vcs.h>

#include "layout/Layout.h"

static_assert(sizeof(ZAFO_DVR_VCS_WINDOW) == 44);
static_assert(sizeof(ZAFO_DVR_VCS_SCREEN) == 9912);
static_assert(sizeof(ZAFO_DVR_VCS_SCREEN_ALL) == 158600);
static_assert(sizeof(ZAFO_DVR_VCS_INPUT_SIGNAL) == 584);
static_assert(sizeof(ZAFO_DVR_VCS_INPUT_SIGNAL_ALL) == 130824);
static_assert(sizeof(ZAFO_DVR_VCS_NETWORK_SIGNAL) == 592);
static_assert(sizeof(ZAFO_DVR_VCS_OUTPUT) == 88);
static_assert(sizeof(ZAFO_DVR_VCS_LOCAL_DEVICE) == 172);
static_assert(sizeof(ZAFO_DVR_VCS_NETWORK_DEVICE) == 172);
static_assert(sizeof(ZAFO_DVR_VCS_DEVICE_CFG) == 296);
static_assert(sizeof(ZAFO_DVR_VCS_BASE_CFG) == 568);
static_assert(sizeof(ZAFO_DVR_CFG1614) == 72);
static_assert(sizeof(ZAFO_DVR_VCS_PLAN_START) == 8);
static_assert(sizeof(ZAFO_DVR_VCS_PLAN_TIME) == 12);
static_assert(sizeof(ZAFO_DVR_VCS_PLAN_ITEM) == 44);
static_assert(sizeof(ZAFO_DVR_VCS_PLAN) == 1608);
static_assert(sizeof(ZAFO_DVR_VCS_STATUS) == 140);
static_assert(sizeof(ZAFO_DVR_VCS_LOCAL_OUTPUT) == 16);
static_assert(sizeof(ZAFO_DVR_VCS_NETWORK_OUTPUT) == 148);
static_assert(sizeof(ZAFO_DVR_VCS_DISPLAY_OUTPUT) == 844);
static_assert(sizeof(ZAFO_DVR_VCS_DISPLAY_SCREEN) == 28);
static_assert(sizeof(ZAFO_DVR_VCS_USER_RIGHT) == 28);
static_assert(sizeof(ZAFO_DVR_VCS_USER_ENTRY) == 28);
static_assert(sizeof(ZAFO_DVR_VCS_USER) == 36176);
static_assert(sizeof(ZAFO_DVR_VCS_DEVICE_ID) == 104);
static_assert(sizeof(ZAFO_DVR_CFG1650) == 64);
static_assert(sizeof(ZAFO_DVR_VCS_ADDRESS_BLOCK) == 464);
static_assert(sizeof(ZAFO_DVR_VCS_ADDRESSES) == 996);
static_assert(sizeof(ZAFO_DVR_CFG1654) == 88);
static_assert(sizeof(ZAFO_DVR_CFG1656) == 36);
static_assert(sizeof(ZAFO_DVR_VCS_SCREEN_REMOTE) == 80);
static_assert(sizeof(ZAFO_DVR_VCS_LIST) == quorvex::ByPointerWidth(84, 88));
static_assert(sizeof(ZAFO_DVR_VCS_DEVICE_LIST) == quorvex::ByPointerWidth(20, 24));
static_assert(sizeof(ZAFO_DVR_MATRIX_SCENE_CFG) == quorvex::ByPointerWidth(68, 80));
static_assert(sizeof(ZAFO_DVR_VCS_SCREEN_CONTROL) == 80);
static_assert(sizeof(ZAFO_DVR_VCS_INPUT_STATUS) == 80);
static_assert(sizeof(ZAFO_DVR_VCS_TEXT) == 40);
static_assert(sizeof(ZAFO_DVR_VCS_DEVICE_ITEM) == 2500);
static_assert(sizeof(ZAFO_DVR_VCS_ABILITY_GROUP) == 132);
static_assert(sizeof(ZAFO_DVR_VCS_ABILITY600) == 608);
static_assert(sizeof(ZAFO_DVR_VCS_ABILITY_ENTRY) == 20);
static_assert(sizeof(ZAFO_DVR_VCS_ABILITY610) == 456);
static_assert(sizeof(ZAFO_DVR_CONTROL2013) == 76);
static_assert(sizeof(ZAFO_DVR_MATRIX_LOOP_SOURCE) == 492);
static_assert(sizeof(ZAFO_DVR_MATRIX_PLAN_SOURCE) == 504);
static_assert(sizeof(ZAFO_DVR_MATRIX_PLAN_DECODE) == 14124);
static_assert(sizeof(ZAFO_DVR_MATRIX_LOOP_PLAN_ARRAY) == 31512);
static_assert(sizeof(ZAFO_DVR_MATRIX_CODE_SPLITTER) == 220);
static_assert(sizeof(ZAFO_DVR_UNITED_MATRIX_ENTRY) == 692);
static_assert(sizeof(ZAFO_DVR_MATRIX_UNITED_MATRIX_INFO) == 5572);
static_assert(sizeof(ZAFO_DVR_UNITED_MATRIX_MEMBERS) == 2168);
static_assert(sizeof(ZAFO_DVR_MATRIX_GATEWAY) == 40);
static_assert(sizeof(ZAFO_DVR_MATRIX_GATEWAY_INFO) == 40996);
static_assert(sizeof(ZAFO_DVR_JOIN_ENTRY) == 44);
static_assert(sizeof(ZAFO_DVR_JOIN_ENTRY_V40) == 104);
static_assert(sizeof(ZAFO_DVR_JOIN_SLOT) == 20);
static_assert(sizeof(ZAFO_DVR_JOIN_ENTRY_V41) == 712);
static_assert(sizeof(ZAFO_DVR_MATRIX_SUB_DEC_JOIN) == 3532);
static_assert(sizeof(ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V40) == 12532);
static_assert(sizeof(ZAFO_DVR_MATRIX_SUB_DEC_JOIN_V41) == 85492);
static_assert(sizeof(ZAFO_DVR_CAMERA_LIST_ITEM) == 532);
static_assert(sizeof(ZAFO_DVR_MONITOR_LIST_ITEM) == 244);
static_assert(sizeof(ZAFO_DVR_TRUNK_LIST_ITEM) == 300);
static_assert(sizeof(ZAFO_DVR_MATRIX_ALARM_SHOW_MODE) == 20);
static_assert(sizeof(ZAFO_DVR_MATRIX_SWITCH) == 36);
static_assert(sizeof(ZAFO_DVR_MATRIX_SPAN_SWITCH) == 64);
static_assert(sizeof(ZAFO_DVR_MATRIX_SCREEN_ZOOM) == 32);
static_assert(sizeof(ZAFO_DVR_MATRIX_CONFIG_FILE_ID) == 12);
static_assert(sizeof(ZAFO_DVR_SCENE_WALL) == 2516);
static_assert(sizeof(ZAFO_DVR_SCENE_SOURCE) == 356);
static_assert(sizeof(ZAFO_DVR_SCENE_ONE_SOURCE) == 360);
static_assert(sizeof(ZAFO_DVR_SCENE_LISTED_SOURCE) == 364);
static_assert(sizeof(ZAFO_DVR_SCENE_SOURCE_LIST) == 5832);
static_assert(sizeof(ZAFO_DVR_SCENE_WINDOW) == 5840);
static_assert(sizeof(ZAFO_DVR_SCENE_OUTPUT) == 140);
