#pragma once

#include <quorvex/sdk.h>

namespace quorvex {

ZAFO_DVR_SDK_LOAD GetSdkLoad();
ZAFO_DVR_SDK_LIMITS GetSdkLimits();

}  // namespace quorvex
