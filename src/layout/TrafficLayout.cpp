#include <quorvex/config/traffic.h>

#include <cstddef>

static_assert(sizeof(ZAFO_DVR_CFG5060) == 448);
static_assert(sizeof(ZAFO_DVR_CFG5063) == 64);
static_assert(sizeof(ZAFO_DVR_ITS_DEV_ADDR) == 160);
static_assert(sizeof(ZAFO_DVR_CFG5065) == 372);
static_assert(sizeof(ZAFO_DVR_ITS_IP_RECORD) == 56);
static_assert(offsetof(ZAFO_DVR_ITS_LANE, struAddress) == 12);
static_assert(sizeof(ZAFO_DVR_ITS_LANE) == 892);
static_assert(offsetof(ZAFO_DVR_CFG5069, struLane) == 820);
static_assert(offsetof(ZAFO_DVR_CFG5069, byFlag) == 58168);
static_assert(sizeof(ZAFO_DVR_CFG5069) == 58212);
static_assert(sizeof(ZAFO_DVR_CFG5070) == 168);
static_assert(sizeof(ZAFO_DVR_CFG5077) == 140);
static_assert(sizeof(ZAFO_DVR_CFG5078_ENTRY) == 232);
static_assert(offsetof(ZAFO_DVR_CFG5078, struEntry) == 140);
static_assert(sizeof(ZAFO_DVR_CFG5078) == 1068);
static_assert(sizeof(ZAFO_DVR_ITS_OVERLAP_COND) == 28);
static_assert(sizeof(ZAFO_DVR_ITS_OVERLAP_ITEM) == 20);
static_assert(sizeof(ZAFO_DVR_ITS_OVERLAP_CFG) == 1560);
static_assert(sizeof(ZAFO_DVR_COND5081) == 264);
static_assert(sizeof(ZAFO_DVR_CFG5081) == 1336);
