#include "module/config/vca/ControlRecords.h"

#include "module/config/vca/RuleRecords.h"

namespace quorvex {
namespace {

void ConvertTrackByPoint(OnWire<12> wire, ZAFO_VCA_TRACK_BY_POINT& body) {
    wire.At(0, body.struPoint);
    wire.Raw(4, body.dwField8);
    wire.Raw(8, body.dwField12);
}

void ConvertTrackByWord(OnWire<12> wire, ZAFO_VCA_TRACK_BY_WORD& body) {
    wire.At(0, body.dwField0);
    wire.Raw(4, body.dwField4);
    wire.Raw(8, body.dwField8);
}

void ConvertPatrolPoint(OnWire<8> wire, ZAFO_DVR_PATROL_POINT& point) {
    wire.At(0, point.wField0);
    wire.At(2, point.byField2);
}

}  // namespace

void ConvertVcaVersion(OnWire<20> wire, ZAFO_VCA_VERSION& version) {
    wire.At(0, version.wField0);
    wire.At(2, version.wField2);
    wire.At(4, version.wField4);
    wire.At(6, version.wField6);
    wire.At(8, version.wField8);
    wire.At(10, version.byField10);
    wire.At(11, version.byField11);
}

void ConvertVcaDrawMode(OnWire<12> wire, ZAFO_VCA_DRAW_MODE& mode) {
    wire.SizeWord(mode, kUncheckedHead);
    wire.At(4, mode.byField4);
    wire.At(5, mode.byField5);
    wire.At(6, mode.byField6);
    wire.At(7, mode.byField7);
    if (wire.IsSet()) wire.At(8, mode.byField8);
}

void ConvertTrackMode(OnWire<20> wire, ZAFO_VCA_TRACK_MODE& track) {
    wire.SizeWord(track, kUncheckedHead);
    wire.At(4, track.byMode);
    wire.At(5, track.byField5);
    switch (track.byMode) {
    case 0:
    case 1: return wire.At(8, track.uBody.struByPoint, ConvertTrackByPoint);
    case 2: return wire.At(8, track.uBody.struByWord, ConvertTrackByWord);
    default: return;
    }
}

void ConvertPtzPosition(OnWire<84> wire, ZAFO_DVR_PTZ_POSITION& position) {
    wire.At(0, position.byField0);
    wire.At(4, position.sField4);
    wire.At(36, position.struField36);
}

void ConvertPositionRule(OnWire<1908> wire, ZAFO_DVR_POSITION_RULE& rule) {
    wire.SizeWord(rule, kCheckedOnGet);
    wire.At(4, rule.struPosition, ConvertPtzPosition);
    wire.At(88, rule.struRules, ConvertVcaRuleCfg);
}

void ConvertPositionRuleV41(OnWire<3764> wire, ZAFO_DVR_POSITION_RULE_V41& rule) {
    wire.SizeWord(rule, kCheckedOnGet);
    wire.At(4, rule.struPosition, ConvertPtzPosition);
    wire.At(88, rule.struRules, ConvertVcaRuleCfgV41);
    wire.At(3684, rule.byField5092);
    wire.At(3686, rule.wField5094);
}

void ConvertPatrolTrack(OnWire<100> wire, ZAFO_DVR_PATROL_TRACK& track) {
    wire.SizeWord(track, kCheckedOnGet);
    wire.At(4, track.struPoint, ConvertPatrolPoint);
}

void ConvertLimitAngle(OnWire<56> wire, ZAFO_DVR_LIMIT_ANGLE& limits) {
    wire.At(0, limits.byField0);
    wire.At(4, limits.struLimit);
}

void ConvertVcaAbility100(OnWire<44> wire, ZAFO_VCA_ABILITY100& ability) {
    wire.GetOnly();
    wire.SizeWord(ability, kUncheckedHead);
    wire.At(4, ability.byField4);
}

void ConvertVcaAbility110(OnWire<20> wire, ZAFO_VCA_ABILITY110& ability) {
    wire.GetOnly();
    wire.SizeWord(ability, kUncheckedHead);
    wire.At(4, ability.dwField4);
    wire.At(8, ability.byField8);
    wire.At(9, ability.byField9);
    wire.At(10, ability.byField10);
}

void ConvertVcaAbility110Type7(OnWire<12> wire, ZAFO_VCA_ABILITY110_TYPE7& ability) {
    wire.GetOnly();
    wire.ClientSize(ability.dwSize, sizeof ability.dwSize);
    wire.At(4, ability.dwField4);
    wire.At(8, ability.byField8);
    wire.At(9, ability.byField9);
}

}  // namespace quorvex
