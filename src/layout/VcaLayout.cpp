#include <quorvex/vca.h>

#include <cstddef>

static_assert(sizeof(ZAFO_VCA_VERSION) == 12);
static_assert(sizeof(ZAFO_VCA_DRAW_MODE) == 12);
static_assert(sizeof(ZAFO_VCA_TRACK_BY_POINT) == 16);
static_assert(sizeof(ZAFO_VCA_TRACK_BY_WORD) == 12);
static_assert(sizeof(ZAFO_VCA_TRACK_MODE) == 24);
static_assert(sizeof(ZAFO_DVR_PTZ_POSITION) == 84);
static_assert(offsetof(ZAFO_DVR_POSITION_RULE, struRules) == 88);
static_assert(sizeof(ZAFO_DVR_POSITION_RULE) == 3316);
static_assert(offsetof(ZAFO_DVR_POSITION_RULE_V41, struRules) == 88);
static_assert(sizeof(ZAFO_DVR_POSITION_RULE_V41) == 5172);
static_assert(sizeof(ZAFO_DVR_PATROL_POINT) == 8);
static_assert(sizeof(ZAFO_DVR_PATROL_TRACK) == 100);
static_assert(sizeof(ZAFO_DVR_LIMIT_ANGLE) == 56);
static_assert(sizeof(ZAFO_VCA_ABILITY100) == 44);
static_assert(sizeof(ZAFO_VCA_ABILITY110_COND) == 4);
static_assert(sizeof(ZAFO_VCA_ABILITY110) == 20);
static_assert(sizeof(ZAFO_VCA_ABILITY110_TYPE7) == 12);
