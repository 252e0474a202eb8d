#include <quorvex/player.h>

static_assert(sizeof(ZAFO_DVR_CARD_DISPLAY) == 28);
