#include <quorvex/config/diagnosis.h>

#include "layout/Layout.h"

static_assert(sizeof(ZAFO_DVR_PLAN_VQD_CFG) == 292);
static_assert(sizeof(ZAFO_DVR_MONITOR_VQD_CFG) == 68);
static_assert(sizeof(ZAFO_DVR_MONITOR_RECORD_COND) == 360);
static_assert(sizeof(ZAFO_DVR_MONITOR_RECORD) == quorvex::ByPointerWidth(716876, 716880));
