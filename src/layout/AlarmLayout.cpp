#include <quorvex/alarm.h>

#include "layout/Layout.h"

static_assert(sizeof(ZAFO_DVR_ARMING_PARAM) == 20);
