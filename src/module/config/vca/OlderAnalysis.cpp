#include "module/config/vca/OlderAnalysis.h"

#include "module/config/road/OlderCommands.h"

namespace quorvex {
namespace {

// The newer commands take any size word, so their stand-ins do too.
constexpr bool kSizeChecked = false;

// In each of these, pairing the segment tables carries the first two of a day's eight segments.

void ConvertRuleCompat(FormMap& form, ZAFO_VCA_RULE& older, ZAFO_VCA_RULE_V41& newer) {
    form.Pair(older.byField0, newer.byField0);
    form.Pair(older.sField8, newer.sField8);
    form.Pair(older.dwEventType, newer.dwEventType);
    form.Pair(older.uEvent, newer.uEvent);
    form.Pair(older.struRectPair, newer.struRectPair);
    form.Pair(older.struSegment, newer.struSegment);
    form.Pair(older.struMask, newer.struMask);
    form.Pair(older.byFlag, newer.byFlag);
}

void ConvertVcaRuleCfgCompat(FormMap& form, ZAFO_VCA_RULECFG& older, ZAFO_VCA_RULECFG_V41& newer) {
    form.SizeWords(older, newer, kSizeChecked);
    form.Pair(older.byField4, newer.byField4);
    form.Pair(older.byField5, newer.byField5);
    form.Pair(older.byField6, newer.byField6);
    form.Pair(older.struField8, newer.struField8);
    form.Pair(older.struRule, newer.struRule, ConvertRuleCompat);
}

void ConvertZoneCompat(FormMap& form, ZAFO_VCA_ZONE& older, ZAFO_VCA_ZONE_V41& newer) {
    form.Pair(older.byField0, newer.byField0);
    form.Pair(older.sField4, newer.sField4);
    form.Pair(older.dwField36, newer.dwField36);
    form.Pair(older.struRectPair, newer.struRectPair);
    form.Pair(older.struPolygon, newer.struPolygon);
    form.Pair(older.wField160, newer.wField160);
    form.Pair(older.byField180, newer.byField180);
    form.Pair(older.struSegment, newer.struSegment);
    form.Pair(older.struMask, newer.struMask);
    form.Pair(older.byFlag, newer.byFlag);
}

void ConvertVcaCfg404Compat(FormMap& form, ZAFO_DVR_CFG404& older, ZAFO_DVR_CFG5013& newer) {
    form.SizeWords(older, newer, kSizeChecked);
    form.Pair(older.byField4, newer.byField4);
    form.Pair(older.struField8, newer.struField8);
    form.Pair(older.struZone, newer.struZone, ConvertZoneCompat);
}

void ConvertAreaCompat(FormMap& form, ZAFO_VCA_AREA& older, ZAFO_VCA_AREA_V41& newer) {
    form.Pair(older.byField0, newer.byField0);
    form.Pair(older.byField1, newer.byField1);
    form.Pair(older.dwField4, newer.dwField4);
    form.Pair(older.struRectPair, newer.struRectPair);
    form.Pair(older.struPolygon, newer.struPolygon);
    form.Pair(older.struSegment, newer.struSegment);
    form.Pair(older.struMask, newer.struMask);
}

void ConvertVcaCfg406Compat(FormMap& form, ZAFO_DVR_CFG406& older, ZAFO_DVR_CFG5015& newer) {
    form.SizeWords(older, newer, kSizeChecked);
    form.Pair(older.struArea, newer.struArea, ConvertAreaCompat);
}

void ConvertVcaCfg420Compat(FormMap& form, ZAFO_DVR_CFG420& older, ZAFO_DVR_CFG5017& newer) {
    form.SizeWords(older, newer, kSizeChecked);
    form.Pair(older.byField4, newer.byField4);
    form.Pair(older.byField5, newer.byField5);
    form.Pair(older.byField6, newer.byField6);
    form.Pair(older.byField7, newer.byField7);
    form.Pair(older.sField8, newer.sField8);
    form.Pair(older.struPolygon, newer.struPolygon);
    form.Pair(older.byField124, newer.byField124);
    form.Pair(older.byField125, newer.byField125);
    form.Pair(older.wField126, newer.wField126);
    form.Pair(older.struField128, newer.struField128);
    form.Pair(older.struRectPair, newer.struRectPair);
    form.Pair(older.struSegment, newer.struSegment);
    form.Pair(older.struMask, newer.struMask);
    form.Pair(older.byFlag, newer.byFlag);
    form.Pair(older.byField388, newer.byField556);
}

void ConvertVcaCfg184Compat(FormMap& form, ZAFO_DVR_CFG184& older, ZAFO_DVR_CFG5019& newer) {
    form.SizeWords(older, newer, kSizeChecked);
    form.Pair(older.byField4, newer.byField4);
    form.Pair(older.struPolygon, newer.struPolygon);
    form.Pair(older.struPoint, newer.struPoint);
}

}  // namespace

bool LacksV41Analysis(const DeviceFacts& device) {
    constexpr uint8_t kHasV41Analysis = 0x08;
    return !(device.info.capability & kHasV41Analysis);
}

bool EmulateVcaRuleCfgV41(const CONFIG_PARAM& call) {
    return ServeThrough(call, {ZAFO_CFG_GET_VCA_RULES, ZAFO_CFG_SET_VCA_RULES}, ConvertVcaRuleCfgCompat);
}

bool EmulateVcaCfg5013(const CONFIG_PARAM& call) {
    return ServeThrough(call, {ZAFO_CFG_GET_404, ZAFO_CFG_SET_404}, ConvertVcaCfg404Compat);
}

bool EmulateVcaCfg5015(const CONFIG_PARAM& call) {
    return ServeThrough(call, {ZAFO_CFG_GET_406, ZAFO_CFG_SET_406}, ConvertVcaCfg406Compat);
}

bool EmulateVcaCfg5017(const CONFIG_PARAM& call) {
    return ServeThrough(call, {ZAFO_CFG_GET_420, ZAFO_CFG_SET_420}, ConvertVcaCfg420Compat);
}

bool EmulateVcaCfg5019(const CONFIG_PARAM& call) {
    return ServeThrough(call, {ZAFO_CFG_GET_184, ZAFO_CFG_SET_184}, ConvertVcaCfg184Compat);
}

void ConvertPositionRuleCompatV41(FormMap& form, ZAFO_DVR_POSITION_RULE& older,
                                  ZAFO_DVR_POSITION_RULE_V41& newer) {
    form.SizeWords(older, newer, kSizeChecked);
    form.Pair(older.struPosition, newer.struPosition);
    form.Pair(older.struRules.byField4, newer.struRules.byField4);
    form.Pair(older.struRules.byField5, newer.struRules.byField5);
    form.Pair(older.struRules.struField8, newer.struRules.struField8);
    form.Pair(older.struRules.struRule, newer.struRules.struRule, ConvertRuleCompat);
}

}  // namespace quorvex
