// The sensor settings of cameras that keep them under older commands.
#pragma once

#include <quorvex/config/ccd.h>

#include "module/config/road/ConfigRow.h"

namespace quorvex {

// Serves ZAFO_DVR_CFG3001 through the two older records, of which the device may lack either.
bool ConvertCcdParam(const CONFIG_PARAM& call);

// The members of the extension that have commands of their own. A command that the device lacks is no error.
bool ReadCcdExtension(const Device& device, ZAFO_DVR_CCD_PARAM_EX& cfg);
bool WriteCcdExtension(const Device& device, const ZAFO_DVR_CCD_PARAM_EX& cfg);

}  // namespace quorvex
