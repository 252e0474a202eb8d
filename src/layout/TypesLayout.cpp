#include <quorvex/types.h>

static_assert(sizeof(ZAFO_DVR_IPADDR) == 144);
static_assert(sizeof(ZAFO_DVR_TIME_WORDS) == 24);
