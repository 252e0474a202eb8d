#include <quorvex/config/settings3000.h>

static_assert(sizeof(ZAFO_DVR_CFG3007) == 68);
static_assert(sizeof(ZAFO_DVR_CFG3019) == 260);
static_assert(sizeof(ZAFO_DVR_CFG3226) == 20);
static_assert(sizeof(ZAFO_DVR_CFG3228) == 68);
static_assert(sizeof(ZAFO_DVR_CFG3237) == 68);
static_assert(sizeof(ZAFO_DVR_CFG3239) == 116);
static_assert(sizeof(ZAFO_DVR_CFG3303) == 72);
static_assert(sizeof(ZAFO_DVR_CFG3305) == 76);
static_assert(sizeof(ZAFO_DVR_CFG3307) == 72);
static_assert(sizeof(ZAFO_DVR_CFG3309) == 92);
static_assert(sizeof(ZAFO_DVR_CFG5092) == 164);
static_assert(sizeof(ZAFO_DVR_CFG5094) == 56);
static_assert(sizeof(ZAFO_DVR_CFG5096) == 68);
static_assert(sizeof(ZAFO_DVR_CFG5104) == 76);
static_assert(sizeof(ZAFO_DVR_CFG155649) == 68);
