// The newer analysis records on devices that only know the older ones.
#pragma once

#include <quorvex/vca.h>

#include "base/wire/FormMap.h"
#include "module/config/road/ConfigRow.h"

namespace quorvex {

bool LacksV41Analysis(const DeviceFacts& device);

bool EmulateVcaRuleCfgV41(const CONFIG_PARAM& call);
bool EmulateVcaCfg5013(const CONFIG_PARAM& call);
bool EmulateVcaCfg5015(const CONFIG_PARAM& call);
bool EmulateVcaCfg5017(const CONFIG_PARAM& call);
bool EmulateVcaCfg5019(const CONFIG_PARAM& call);

void ConvertPositionRuleCompatV41(FormMap& form, ZAFO_DVR_POSITION_RULE& older,
                                  ZAFO_DVR_POSITION_RULE_V41& newer);

}  // namespace quorvex
