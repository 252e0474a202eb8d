#include <quorvex/atm.h>

static_assert(sizeof(FRAME_FORMAT_RECORD) == 192);
static_assert(sizeof(FRAME_FORMAT_RECORD_V30) == 348);
static_assert(sizeof(ZAFO_DVR_ATM_SEGMENT_HEAD) == 24);
static_assert(sizeof(ZAFO_DVR_ATM_SEGMENT_TAIL) == 12);
static_assert(sizeof(ZAFO_DVR_ATM_SEGMENT1) == 40);
static_assert(sizeof(ZAFO_DVR_ATM_SEGMENT2) == 32);
static_assert(sizeof(ZAFO_DVR_ATM_SEGMENT3) == 120);
static_assert(sizeof(ZAFO_DVR_ATM_SEGMENT4) == 84);
static_assert(sizeof(ZAFO_DVR_ATM_SEGMENT5) == 80);
static_assert(sizeof(ZAFO_DVR_ATM_SEGMENT6) == 120);
static_assert(sizeof(ZAFO_DVR_ATM_SEGMENT7) == 252);
static_assert(sizeof(ATM_FRAME_FORMAT_V30) == 2084);
static_assert(sizeof(ZAFO_DVR_ATM_PROTOCOL) == 36);
static_assert(sizeof(ZAFO_DVR_ATM_PROTOCOL_GROUP) == 9220);
static_assert(sizeof(ATM_PROTOCOL_LIST) == 36920);
