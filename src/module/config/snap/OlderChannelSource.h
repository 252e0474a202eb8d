#pragma once

#include "module/config/road/ConfigRow.h"

namespace quorvex {

// Serves the list of ZAFO_DVR_CFG6162 item by item, through ZAFO_DVR_CFG134. Succeeds when any item does.
bool ConvertCfg6162Compat(const CONFIG_PARAM& call);

}  // namespace quorvex
