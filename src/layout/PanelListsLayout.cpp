#include <quorvex/config/panel_lists.h>

static_assert(sizeof(ZAFO_DVR_CFG1182) == 728);
static_assert(sizeof(ZAFO_DVR_CFG1184) == 612);
static_assert(sizeof(ZAFO_DVR_INPUT_INFO) == 80);
