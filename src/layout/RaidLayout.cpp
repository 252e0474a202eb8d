#include <quorvex/raid.h>

static_assert(sizeof(ZAFO_DVR_RAID_CFG) == 48);
static_assert(sizeof(ZAFO_DVR_ARRAY_PARAM) == 72);
static_assert(sizeof(ZAFO_DVR_ARRAY_SIZE) == 8);
static_assert(sizeof(ZAFO_DVR_SPARE_DISK) == 12);
static_assert(sizeof(ZAFO_DVR_VD_PARAM) == 44);
static_assert(sizeof(ZAFO_DVR_VD_PARAM_KIND1) == 60);
static_assert(sizeof(ZAFO_DVR_VD_PARAM_KIND2) == 204);
static_assert(sizeof(ZAFO_DVR_VD_PARAM_EX) == 208);
static_assert(sizeof(ZAFO_DVR_PHYSICAL_DISK_LIST) == 2760);
static_assert(sizeof(ZAFO_DVR_ARRAY_LIST) == 1544);
static_assert(sizeof(ZAFO_DVR_VIRTUAL_DISK_LIST) == 33800);
static_assert(sizeof(ZAFO_DVR_ARRAY_SPACE_LIST) == 2052);
