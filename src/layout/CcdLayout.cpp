#include <quorvex/config/ccd.h>

static_assert(sizeof(ZAFO_DVR_CCD_PARAM) == 152);
static_assert(sizeof(ZAFO_DVR_CCD_PARAM_EX) == 492);
static_assert(sizeof(ZAFO_DVR_VTP_PARAM) == 204);
static_assert(sizeof(ZAFO_DVR_CFG3001) == 320);
