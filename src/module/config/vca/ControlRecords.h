// The records of the analysis calls that have device commands of their own.
#pragma once

#include <quorvex/vca.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertVcaVersion(OnWire<20> wire, ZAFO_VCA_VERSION& version);
void ConvertVcaDrawMode(OnWire<12> wire, ZAFO_VCA_DRAW_MODE& mode);
void ConvertTrackMode(OnWire<20> wire, ZAFO_VCA_TRACK_MODE& track);
void ConvertPtzPosition(OnWire<84> wire, ZAFO_DVR_PTZ_POSITION& position);
void ConvertPositionRule(OnWire<1908> wire, ZAFO_DVR_POSITION_RULE& rule);
void ConvertPositionRuleV41(OnWire<3764> wire, ZAFO_DVR_POSITION_RULE_V41& rule);
void ConvertPatrolTrack(OnWire<100> wire, ZAFO_DVR_PATROL_TRACK& track);
void ConvertLimitAngle(OnWire<56> wire, ZAFO_DVR_LIMIT_ANGLE& limits);
void ConvertVcaAbility100(OnWire<44> wire, ZAFO_VCA_ABILITY100& ability);
void ConvertVcaAbility110(OnWire<20> wire, ZAFO_VCA_ABILITY110& ability);
void ConvertVcaAbility110Type7(OnWire<12> wire, ZAFO_VCA_ABILITY110_TYPE7& ability);

}  // namespace quorvex
