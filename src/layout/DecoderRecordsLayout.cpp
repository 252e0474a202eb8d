#include <quorvex/decoder_ability.h>
#include <quorvex/decoder_sources.h>
#include <quorvex/decoder_status.h>
#include <quorvex/subsystems.h>

static_assert(sizeof(ZAFO_DVR_STREAM_SOURCE) == 72);
static_assert(sizeof(ZAFO_DVR_STREAM_SOURCE_V30) == 488);
static_assert(sizeof(ZAFO_DVR_SOURCE_BY_ADDRESS) == 300);
static_assert(sizeof(ZAFO_DVR_STREAM_SOURCE_V41) == 300);
static_assert(sizeof(ZAFO_DVR_DYNAMIC_DECODE) == 76);
static_assert(sizeof(ZAFO_DVR_DYNAMIC_DECODE_V30) == 492);
static_assert(sizeof(ZAFO_DVR_DYNAMIC_DECODE_EX) == 624);
static_assert(sizeof(ZAFO_DVR_DYNAMIC_DECODE_V41) == 372);
static_assert(sizeof(ZAFO_DVR_DYNAMIC_DECODE_ASSOCIATE) == 520);
static_assert(sizeof(ZAFO_DVR_SUBSYSTEM_INFO) == 672);
static_assert(sizeof(ZAFO_DVR_SUBSYSTEM_TABLE) == 53772);
static_assert(sizeof(ZAFO_DVR_SUBSYSTEM_INFO_V40) == 732);
static_assert(sizeof(ZAFO_DVR_SUBSYSTEM_TABLE_V40) == 87852);
static_assert(sizeof(ZAFO_DVR_UNITED_MATRIX_MEMBER) == 164);
static_assert(sizeof(ZAFO_DVR_ENCODE_JOINT) == 176);
static_assert(sizeof(ZAFO_DVR_DEC_CHAN_STATE) == 52);
static_assert(sizeof(ZAFO_DVR_OUTPUT_STATE) == 68);
static_assert(sizeof(ZAFO_DVR_OUTPUT_STATE_V41) == 108);
static_assert(sizeof(ZAFO_DVR_MATRIX_DEVICE_STATUS) == 3492);
static_assert(sizeof(ZAFO_DVR_MATRIX_DEVICE_STATUS_V41) == 5316);
static_assert(sizeof(ZAFO_DVR_DECODER_ABILITY200) == 276);
static_assert(sizeof(ZAFO_DVR_DECODER_ABILITY210) == 17304);
static_assert(sizeof(ZAFO_DVR_DECODER_ABILITY211) == 144);
static_assert(sizeof(ZAFO_DVR_INTERFACE220) == 160);
static_assert(sizeof(ZAFO_DVR_DECODER_ABILITY220) == 1032);
static_assert(sizeof(ZAFO_DVR_ABILITY240_ENTRY) == 20);
static_assert(sizeof(ZAFO_DVR_DECODER_ABILITY240) == 868);
static_assert(sizeof(ZAFO_DVR_OUTPUT_INTERFACE) == 660);
static_assert(sizeof(ZAFO_DVR_INTERFACE_ABILITY) == 4032);
static_assert(sizeof(ZAFO_DVR_INTERFACE_ABILITY271) == 5352);
