#include <quorvex/ability.h>
#include <quorvex/decoder_ability.h>

#include <cstddef>

static_assert(sizeof(ZAFO_DVR_ABILITY_NAME_ENTRY) == 52);
static_assert(sizeof(ZAFO_DVR_ABILITY_NAME_TABLE) == 13352);
static_assert(sizeof(ZAFO_DVR_COMPRESSION_ABILITY) == 160232);
static_assert(sizeof(ZAFO_DVR_COMPRESSION_CONDITION) == 140);

static_assert(sizeof(ZAFO_DVR_OUTPUT_GROUP) == 132);
static_assert(sizeof(ZAFO_DVR_OUTPUT_WINDOW_MODES) == 16);
static_assert(sizeof(ZAFO_DVR_DECODER_ABILITY) == 1184);
static_assert(offsetof(ZAFO_DVR_DECODER_ABILITY, struWindowModes) == 540);
static_assert(offsetof(ZAFO_DVR_DECODER_ABILITY, bySupportsAutoReboot) == 1064);

static_assert(sizeof(ZAFO_DVR_TYPE1_BOARD) == 8);
static_assert(sizeof(ZAFO_DVR_TRUNK_BOARD) == 4);
static_assert(sizeof(ZAFO_DVR_CODE_SPLITTER_BOARD) == 2);
static_assert(sizeof(ZAFO_DVR_ALARM_HOST_BOARD) == 38);
static_assert(sizeof(ZAFO_DVR_CASCADE_BOARD) == 36);
static_assert(sizeof(ZAFO_DVR_SUBSYSTEM_ABILITY) == 208);
static_assert(offsetof(ZAFO_DVR_SUBSYSTEM_ABILITY, uDetails.struAlarmHost.bySupportsAlarmContact) == 44);
static_assert(offsetof(ZAFO_DVR_SUBSYSTEM_ABILITY, uDetails.struCascade.wFiberBandwidths) == 12);
static_assert(sizeof(ZAFO_DVR_VIDEO_PLATFORM_ABILITY) == 25624);
static_assert(offsetof(ZAFO_DVR_VIDEO_PLATFORM_ABILITY, bySceneCount) == 17);
static_assert(offsetof(ZAFO_DVR_VIDEO_PLATFORM_ABILITY, byRs485PortCount) == 24984);
static_assert(offsetof(ZAFO_DVR_VIDEO_PLATFORM_ABILITY, byField25142) == 25142);
