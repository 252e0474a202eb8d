#include <quorvex/config/zero_channel.h>

static_assert(sizeof(ZAFO_DVR_CFG1102) == 48);
static_assert(sizeof(ZAFO_DVR_CFG1106) == 76);
