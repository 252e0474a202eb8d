#include "module/config/vca/RuleRecords.h"

#include <bit>

namespace quorvex {
namespace {

void ConvertVcaEventBit1(OnWire<48> wire, ZAFO_VCA_EVENT_BIT1& event) {
    wire.At(0, event.struPolygon);
    wire.At(44, event.byField84);
}

void ConvertVcaEventBit4(OnWire<48> wire, ZAFO_VCA_EVENT_BIT4& event) {
    wire.At(0, event.struPolygon);
    wire.At(44, event.wField84);
    wire.At(46, event.byField86);
}

void ConvertVcaEventBit7(OnWire<48> wire, ZAFO_VCA_EVENT_BIT7& event) {
    wire.At(0, event.struPolygon);
    wire.Thousandths16(44, event.fRatio);
    wire.At(46, event.byField88);
    wire.At(47, event.byField89);
}

void ConvertVcaEventBit8(OnWire<52> wire, ZAFO_VCA_EVENT_BIT8& event) {
    wire.At(0, event.struPolygon);
    wire.Thousandths16(44, event.fRatio);
    wire.At(46, event.byField88);
    wire.At(48, event.wField90);
}

void ConvertVcaEventBit10(OnWire<12> wire, ZAFO_VCA_EVENT_BIT10& event) {
    wire.At(0, event.struLine);
    wire.At(8, event.wField16);
}

void ConvertVcaEventBit12(OnWire<48> wire, ZAFO_VCA_EVENT_BIT12& event) {
    wire.At(0, event.struPolygon);
    wire.At(44, event.wField84);
}

void ConvertVcaEventBit14(OnWire<52> wire, ZAFO_VCA_EVENT_BIT14& event) {
    wire.At(0, event.struPolygon);
    wire.At(44, event.wField84);
    wire.At(46, event.wField86);
    wire.At(48, event.byField88);
}

void ConvertVcaEventBit15(OnWire<48> wire, ZAFO_VCA_EVENT_BIT15& event) {
    wire.At(0, event.struPolygon);
    wire.At(46, event.byField86);
}

void ConvertVcaEventBit21(OnWire<48> wire, ZAFO_VCA_EVENT_BIT21& event) {
    wire.At(0, event.struPolygon);
    wire.At(44, event.dwField84);
}

void ConvertVcaRule(OnWire<216> wire, ZAFO_VCA_RULE& rule) {
    wire.At(0, rule.byField0);
    wire.At(8, rule.sField8);
    wire.At(40, rule.dwEventType);
    ConvertVcaEventUnion(wire.Part<60>(44), rule.uEvent, rule.dwEventType);
    wire.At(104, rule.struRectPair);
    wire.At(124, rule.struSegment);
    wire.At(180, rule.struMask);
    wire.Bits(200, rule.byFlag, Flag::LowBit);
}

void ConvertVcaRuleV41(OnWire<444> wire, ZAFO_VCA_RULE_V41& rule) {
    wire.At(0, rule.byField0);
    wire.At(8, rule.sField8);
    wire.At(40, rule.dwEventType);
    ConvertVcaEventUnion(wire.Part<60>(44), rule.uEvent, rule.dwEventType);
    wire.At(104, rule.struRectPair);
    wire.At(124, rule.struSegment);
    wire.At(348, rule.struMask);
    wire.Bits(368, rule.byFlag, Flag::LowBit);
    wire.At(384, rule.wField560);
}

void ConvertVcaRuleLite(OnWire<140> wire, ZAFO_VCA_RULE_LITE& rule) {
    wire.At(0, rule.byField0);
    wire.At(8, rule.sField8);
    wire.At(40, rule.dwEventType);
    ConvertVcaEventUnion(wire.Part<60>(44), rule.uEvent, rule.dwEventType);
    wire.At(104, rule.struRectPair);
}

}  // namespace

void ConvertVcaEventBit0(OnWire<52> wire, ZAFO_VCA_EVENT_BIT0& event) {
    wire.At(0, event.struLine);
    wire.At(8, event.dwField16);
    wire.At(12, event.byField20);
}

void ConvertVcaEventBit3(OnWire<52> wire, ZAFO_VCA_EVENT_BIT3& event) {
    wire.At(0, event.struPolygon);
    wire.At(44, event.wField84);
    wire.At(46, event.byField86);
    wire.At(47, event.byField87);
}

void ConvertVcaEventBit20(OnWire<8> wire, ZAFO_VCA_EVENT_BIT20& event) {
    wire.At(0, event.wField0);
    wire.At(2, event.byField2);
    wire.At(3, event.byField3);
    wire.At(4, event.byField4);
    wire.At(5, event.byField5);
}

void ConvertVcaEventUnion(OnWire<60> wire, ZAFO_VCA_EVENT_UNION& event, uint32_t eventType) {
    if (!std::has_single_bit(eventType)) return;
    switch (std::countr_zero(eventType)) {
    case 0: return wire.At(0, event.struBit0, ConvertVcaEventBit0);
    case 1:
    case 2: return wire.At(0, event.struBit1, ConvertVcaEventBit1);
    case 3: return wire.At(0, event.struBit3, ConvertVcaEventBit3);
    case 4:
    case 5:
    case 6:
    case 9:
    case 11:
    case 19:
    case 30:
    case 31: return wire.At(0, event.struBit4, ConvertVcaEventBit4);
    case 7: return wire.At(0, event.struBit7, ConvertVcaEventBit7);
    case 8: return wire.At(0, event.struBit8, ConvertVcaEventBit8);
    case 10: return wire.At(0, event.struBit10, ConvertVcaEventBit10);
    case 12:
    case 13:
    case 22:
    case 23:
    case 29: return wire.At(0, event.struBit12, ConvertVcaEventBit12);
    case 14: return wire.At(0, event.struBit14, ConvertVcaEventBit14);
    case 15: return wire.At(0, event.struBit15, ConvertVcaEventBit15);
    case 20: return wire.At(0, event.struBit20, ConvertVcaEventBit20);
    case 21: return wire.At(0, event.struBit21, ConvertVcaEventBit21);
    default: return;
    }
}

namespace {

// Both forms of the rule list differ only in their rules.
template <typename Cfg, size_t Size, typename Rule>
void MapRuleCfg(WireMap& wire, Cfg& cfg, RecordMap<Size, Rule> mapRule) {
    wire.SizeWord(cfg, kUncheckedHead);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
    wire.At(6, cfg.byField6);
    wire.At(8, cfg.struField8);
    wire.At(12, cfg.struRule, mapRule);
}

}  // namespace

void ConvertVcaRuleCfg(OnWire<1740> wire, ZAFO_VCA_RULECFG& cfg) {
    MapRuleCfg(wire, cfg, ConvertVcaRule);
}

void ConvertVcaRuleCfgV41(OnWire<3596> wire, ZAFO_VCA_RULECFG_V41& cfg) {
    MapRuleCfg(wire, cfg, ConvertVcaRuleV41);
}

void ConvertVcaCfg176(OnWire<31372> wire, ZAFO_DVR_CFG176& cfg) {
    wire.SizeWord(cfg, kUncheckedHead);
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.struField8);
    wire.At(12, cfg.struRule, ConvertVcaRuleLite);
}

void ConvertVcaCfg400(OnWire<380> wire, ZAFO_VCA_REGION_LIST& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.struPolygon);
}

}  // namespace quorvex
