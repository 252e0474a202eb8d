#include <quorvex/decoder_channels.h>
#include <quorvex/decoder_display.h>
#include <quorvex/decoder_links.h>
#include <quorvex/passive_decode.h>

static_assert(sizeof(ZAFO_DVR_DECODER_CONN_PARAM) == 56);
static_assert(sizeof(ZAFO_DVR_DECODER_STATE) == 60);
static_assert(sizeof(ZAFO_DVR_SOURCE_TEXTS) == 48);
static_assert(sizeof(ZAFO_DVR_DECODER_SOURCE) == 70);
static_assert(sizeof(ZAFO_DVR_DECODER_GROUP) == 284);
static_assert(sizeof(ZAFO_DVR_DECODER_INFO) == 1144);
static_assert(sizeof(ZAFO_DVR_DECODER_PORT) == 28);
static_assert(sizeof(ZAFO_DVR_DECODER_TRANS_PORT) == 60);
static_assert(sizeof(ZAFO_DVR_DECODER_BY_TIME) == 100);
static_assert(sizeof(ZAFO_DVR_DECODER_DETAILS) == 100);
static_assert(sizeof(ZAFO_DVR_DECODER_PLAYBACK_SOURCE) == 124);
static_assert(sizeof(ZAFO_DVR_DECODER_LINK) == 128);
static_assert(sizeof(ZAFO_DVR_DECODER_LINK_STATUS) == 516);
static_assert(sizeof(ZAFO_DVR_DEC_PLAYBACK) == 180);
static_assert(sizeof(ZAFO_DVR_DEC_CHAN_STATUS) == 76);
static_assert(sizeof(ZAFO_DVR_DEC_CHAN_INFO) == 256);
static_assert(sizeof(ZAFO_DVR_DEC_CHAN_DETAILS) == 192);
static_assert(sizeof(ZAFO_DVR_DEC_CHAN_INFO_V30) == 864);
static_assert(sizeof(ZAFO_DVR_DEC_CHAN_INFO_V41) == 680);
static_assert(sizeof(ZAFO_DVR_LOOP_ENTRY) == 76);
static_assert(sizeof(ZAFO_DVR_LOOP_ENTRY_V30) == 492);
static_assert(sizeof(ZAFO_DVR_LOOP_ENTRY_EX) == 624);
static_assert(sizeof(ZAFO_DVR_LOOP_ENTRY_V41) == 304);
static_assert(sizeof(ZAFO_DVR_LOOP_DECODE) == 1224);
static_assert(sizeof(ZAFO_DVR_LOOP_DECODE_V30) == 31512);
static_assert(sizeof(ZAFO_DVR_LOOP_DECODE_EX) == 39960);
static_assert(sizeof(ZAFO_DVR_LOOP_DECODE_V41) == 19480);
static_assert(sizeof(ZAFO_DVR_REMOTE_PLAY) == 252);
static_assert(sizeof(ZAFO_DVR_REMOTE_PLAY_V41) == 444);
static_assert(sizeof(ZAFO_DVR_REMOTE_PLAY_STATUS) == 100);
static_assert(sizeof(ZAFO_DVR_TRAN_CHANNEL) == 32);
static_assert(sizeof(ZAFO_DVR_TRAN_CHANNEL_V30) == 224);
static_assert(sizeof(ZAFO_DVR_TRAN_INFO) == 2056);
static_assert(sizeof(ZAFO_DVR_TRAN_INFO_V30) == 14344);
static_assert(sizeof(ZAFO_DVR_MATRIX_DEC_CHAN_CFG) == 72);
static_assert(sizeof(ZAFO_DVR_MATRIX_DISPLAY_CFG) == 48);
static_assert(sizeof(ZAFO_DVR_MATRIX_DISPLAY_CFG_V40) == 312);
static_assert(sizeof(ZAFO_DVR_MATRIX_DISPLAY_CFG_V41) == 296);
static_assert(sizeof(ZAFO_DVR_MATRIX_LOGO_INFO) == 28);
static_assert(sizeof(ZAFO_DVR_PASSIVE_DECODE_PARAM) == 152);
static_assert(sizeof(ZAFO_DVR_PASSIVE_DECODE_CONTROL) == 28);
