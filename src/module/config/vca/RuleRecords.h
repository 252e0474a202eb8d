#pragma once

#include <quorvex/config/vca_rules.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertVcaEventBit0(OnWire<52> wire, ZAFO_VCA_EVENT_BIT0& event);
void ConvertVcaEventBit3(OnWire<52> wire, ZAFO_VCA_EVENT_BIT3& event);
void ConvertVcaEventBit20(OnWire<8> wire, ZAFO_VCA_EVENT_BIT20& event);
// ConvertVcaEventUnion(wire.Part<60>(44), rule.uEvent, rule.dwEventType), once the type is mapped.
void ConvertVcaEventUnion(OnWire<60> wire, ZAFO_VCA_EVENT_UNION& event, uint32_t eventType);
void ConvertVcaRuleCfg(OnWire<1740> wire, ZAFO_VCA_RULECFG& cfg);
void ConvertVcaRuleCfgV41(OnWire<3596> wire, ZAFO_VCA_RULECFG_V41& cfg);
void ConvertVcaCfg176(OnWire<31372> wire, ZAFO_DVR_CFG176& cfg);
void ConvertVcaCfg400(OnWire<380> wire, ZAFO_VCA_REGION_LIST& cfg);

}  // namespace quorvex
