#include <quorvex/config/network.h>

#include <cstddef>

static_assert(sizeof(ZAFO_DVR_IPV4_NET_INTERFACE) == 44);
static_assert(sizeof(ZAFO_DVR_IPV4_NET_CFG) == 376);
static_assert(sizeof(ZAFO_DVR_NET_INTERFACE) == 304);
static_assert(sizeof(ZAFO_DVR_NET_CFG) == 1956);
static_assert(offsetof(ZAFO_DVR_NET_CFG, struMulticastAddress) == 1408);
static_assert(sizeof(ZAFO_DVR_MULTI_NET_INTERFACE) == 740);
static_assert(sizeof(ZAFO_DVR_MULTI_NET_CFG) == 3848);
static_assert(offsetof(ZAFO_DVR_MULTI_NET_CFG, struMulticastAddress) == 3482);
