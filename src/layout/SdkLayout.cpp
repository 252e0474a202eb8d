#include <quorvex/sdk.h>

#include <cstddef>

static_assert(sizeof(ZAFO_DVR_LOCAL_SETTINGS) == 512);
static_assert(offsetof(ZAFO_DVR_LOCAL_SETTINGS, byListenDescriptorShare) == 2);
static_assert(offsetof(ZAFO_DVR_LOCAL_SETTINGS, byLoginKeyBlock) == 384);
static_assert(sizeof(ZAFO_DVR_PUSH_MODE_PARAM) == 20);
static_assert(sizeof(ZAFO_DVR_SDK_LOAD) == 84);
static_assert(sizeof(ZAFO_DVR_SDK_LIMITS) == 48);
