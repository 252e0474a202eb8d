#include <quorvex/config/identity.h>

#include <cstddef>

static_assert(sizeof(ZAFO_DVR_IDENTITY) == 128);
static_assert(sizeof(ZAFO_DVR_IDENTITY_CFG) == 132);
static_assert(sizeof(ZAFO_DVR_IDENTITY_EX_CFG) == 180);
static_assert(offsetof(ZAFO_DVR_IDENTITY_EX_CFG, struIdentity.byDeviceType) == 123);
static_assert(offsetof(ZAFO_DVR_IDENTITY_EX_CFG, wDeviceType) == 138);
