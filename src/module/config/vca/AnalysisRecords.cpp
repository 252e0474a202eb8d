#include "module/config/vca/AnalysisRecords.h"

#include "module/config/common/CommonFields.h"
#include "module/config/ipdevice/IpDeviceRecords.h"

namespace quorvex {
namespace {

void ConvertCfg160Entry(OnWire<20> wire, ZAFO_DVR_CFG160_ENTRY& entry) {
    wire.At(0, entry.struPoint0);
    wire.At(4, entry.struField8);
    wire.Raw(12, entry.dwField16);
    wire.Raw(16, entry.dwField20);
}

void ConvertCfg162Entry(OnWire<256> wire, ZAFO_DVR_CFG162_ENTRY& entry) {
    wire.At(0, entry.byField0);
    wire.At(1, entry.byField1);
    wire.At(2, entry.byField2);
    wire.At(3, entry.byField3);
    wire.At(4, entry.struSource, ConvertCfg186);
}

void ConvertCfg164Entry(OnWire<8> wire, ZAFO_DVR_CFG164_ENTRY& entry) {
    wire.At(0, entry.byField0);
    wire.At(1, entry.byField1);
    wire.At(2, entry.byField2);
    wire.At(3, entry.byField3);
    wire.At(4, entry.byField4);
}

void ConvertCfg166Entry(OnWire<48> wire, ZAFO_DVR_CFG166_ENTRY& entry) {
    wire.At(0, entry.byField0);
    wire.At(4, entry.struPolygon);
}

void ConvertCfg180Entry(OnWire<8> wire, ZAFO_DVR_CFG180_ENTRY& entry) {
    wire.At(0, entry.byField0);
    wire.At(2, entry.wField2);
}

void ConvertZone(OnWire<308> wire, ZAFO_VCA_ZONE& zone) {
    wire.At(0, zone.byField0);
    wire.Text(4, zone.sField4);
    wire.At(36, zone.dwField36);
    wire.At(40, zone.struRectPair);
    wire.At(60, zone.struPolygon);
    wire.At(104, zone.wField160);
    wire.At(124, zone.byField180);
    wire.At(148, zone.struSegment);
    wire.At(204, zone.struMask);
    wire.Bits(224, zone.byFlag, Flag::LowBit);
}

void ConvertZoneV41(OnWire<580> wire, ZAFO_VCA_ZONE_V41& zone) {
    wire.At(0, zone.byField0);
    wire.At(4, zone.sField4);
    wire.At(36, zone.dwField36);
    wire.At(40, zone.struRectPair);
    wire.At(60, zone.struPolygon);
    wire.At(104, zone.wField160);
    wire.At(124, zone.byField180);
    wire.At(148, zone.struSegment);
    wire.At(372, zone.struMask);
    wire.At(392, zone.byFlag);
}

void ConvertArea(OnWire<168> wire, ZAFO_VCA_AREA& area) {
    wire.At(0, area.byField0);
    wire.At(1, area.byField1);
    wire.At(4, area.dwField4);
    wire.At(8, area.struRectPair);
    wire.At(28, area.struPolygon);
    wire.At(72, area.struSegment);
    wire.At(128, area.struMask);
}

void ConvertAreaV41(OnWire<376> wire, ZAFO_VCA_AREA_V41& area) {
    wire.At(0, area.byField0);
    wire.At(1, area.byField1);
    wire.At(4, area.dwField4);
    wire.At(8, area.struRectPair);
    wire.At(28, area.struPolygon);
    wire.At(72, area.struSegment);
    wire.At(296, area.struMask);
}

void ConvertLineEntry(OnWire<96> wire, ZAFO_VCA_LINE_ENTRY& entry) {
    wire.At(0, entry.byField0);
    wire.Text(12, entry.sField12);
    wire.At(44, entry.struLine);
    wire.At(52, entry.struPolygon);
}

void ConvertCfg5001Entry(OnWire<68> wire, ZAFO_DVR_CFG5001_ENTRY& entry) {
    wire.At(0, entry.byField0);
    wire.At(4, entry.struRectPair);
    wire.At(24, entry.struPolygon);
}

void ConvertCfg5007Entry(OnWire<24> wire, ZAFO_DVR_CFG5007_ENTRY& entry) {
    wire.At(0, entry.byField0);
    wire.At(1, entry.byField1);
    wire.At(2, entry.byField2);
    wire.At(8, entry.dwField8);
    wire.At(12, entry.dwField12);
}

void ConvertCfg5201Entry(OnWire<76> wire, ZAFO_DVR_CFG5201_ENTRY& entry) {
    wire.At(0, entry.byField0);
    wire.At(1, entry.byField1);
    wire.At(4, entry.dwField4);
    wire.At(8, entry.sField8);
    wire.At(40, entry.struField40);
    wire.At(48, entry.dwField48);
}

void ConvertCfg5215Entry(OnWire<28> wire, ZAFO_DVR_CFG5215_ENTRY& entry) {
    wire.At(0, entry.byField0);
    wire.At(4, entry.dwField4);
    wire.Raw(8, entry.dwField8);
}

// The newer record of each pair begins as the older one does.
template <typename Cfg>
void MapPolygonAndPoint(WireMap& wire, Cfg& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.byField4);
    wire.At(28, cfg.struPolygon);
    wire.At(72, cfg.struPoint);
}

template <typename Cfg>
void MapRuleHead(WireMap& wire, Cfg& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
    wire.At(6, cfg.byField6);
    wire.At(7, cfg.byField7);
    wire.At(8, cfg.sField8);
    wire.At(40, cfg.struPolygon);
    wire.At(84, cfg.byField124);
    wire.At(85, cfg.byField125);
    wire.At(86, cfg.wField126);
    wire.At(88, cfg.struField128);
    wire.At(92, cfg.struRectPair);
    wire.At(112, cfg.struSegment);
}

}  // namespace

void ConvertVcaCfg160(OnWire<132> wire, ZAFO_DVR_CFG160& cfg) {
    wire.SizeWord(cfg, kUncheckedHead);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
    wire.At(6, cfg.byField6);
    wire.At(8, cfg.byField8);
    wire.At(12, cfg.struEntry, ConvertCfg160Entry);
}

void ConvertVcaCfg162(OnWire<7172> wire, ZAFO_DVR_CFG162& cfg) {
    wire.SizeWord(cfg, kUncheckedHead);
    wire.At(4, cfg.struEntry, ConvertCfg162Entry);
}

void ConvertVcaCfg164(OnWire<148> wire, ZAFO_DVR_CFG164& cfg) {
    wire.SizeWord(cfg, kUncheckedHead);
    wire.At(4, cfg.struEntry, ConvertCfg164Entry);
}

void ConvertVcaCfg166(OnWire<200> wire, ZAFO_DVR_CFG166& cfg) {
    wire.SizeWord(cfg, kUncheckedHead);
    wire.At(8, cfg.struEntry, ConvertCfg166Entry);
}

void ConvertVcaCfg168(OnWire<68> wire, ZAFO_DVR_CFG168& cfg) {
    wire.SizeWord(cfg, kUncheckedHead);
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.struPolygon);
}

void ConvertVcaCfg172(OnWire<5604> wire, ZAFO_DVR_CFG172& cfg) {
    wire.SizeWord(cfg, kUncheckedHead);
    wire.At(4, cfg.struEntry, ConvertVcaCfg166);
}

void ConvertVcaCfg174(OnWire<1908> wire, ZAFO_DVR_CFG174& cfg) {
    wire.SizeWord(cfg, kUncheckedHead);
    wire.At(4, cfg.struEntry, ConvertVcaCfg168);
}

void ConvertVcaCfg180(OnWire<96> wire, ZAFO_DVR_CFG180& cfg) {
    wire.SizeWord(cfg, kUncheckedHead);
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.struEntry, ConvertCfg180Entry);
}

void ConvertVcaCfg184(OnWire<80> wire, ZAFO_DVR_CFG184& cfg) {
    MapPolygonAndPoint(wire, cfg);
}

void ConvertVcaCfg5019(OnWire<420> wire, ZAFO_DVR_CFG5019& cfg) {
    MapPolygonAndPoint(wire, cfg);
    wire.At(80, cfg.byField128);
    wire.At(304, cfg.struTime352);
    wire.At(312, cfg.struTime360);
}

void ConvertVcaRectPair(OnWire<20> wire, ZAFO_VCA_RECT_PAIR& pair) {
    wire.At(0, pair);
}

void ConvertVcaCfg196(OnWire<24> wire, ZAFO_DVR_CFG196& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.wField4);
    wire.At(6, cfg.wField6);
    wire.At(8, cfg.byField8);
    wire.At(9, cfg.byField9);
    wire.At(10, cfg.byField10);
    wire.At(11, cfg.byField11);
    wire.At(12, cfg.byField12);
    wire.At(13, cfg.byField13);
    wire.At(14, cfg.byField14);
}

void ConvertVcaCfg199(OnWire<44> wire, ZAFO_DVR_CFG199& cfg) {
    wire.At(0, cfg.wField0);
}

void ConvertVcaCfg404(OnWire<2508> wire, ZAFO_DVR_CFG404& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.struField8);
    wire.At(12, cfg.struZone, ConvertZone);
}

void ConvertVcaCfg5013(OnWire<4780> wire, ZAFO_DVR_CFG5013& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.struField8);
    wire.At(12, cfg.struZone, ConvertZoneV41);
}

void ConvertVcaCfg406(OnWire<1388> wire, ZAFO_DVR_CFG406& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.struArea, ConvertArea);
}

void ConvertVcaCfg5015(OnWire<3140> wire, ZAFO_DVR_CFG5015& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.struArea, ConvertAreaV41);
}

void ConvertVcaCfg408(OnWire<812> wire, ZAFO_DVR_CFG408& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.struEntry, ConvertLineEntry);
}

void ConvertVcaCfg420(OnWire<244> wire, ZAFO_DVR_CFG420& cfg) {
    MapRuleHead(wire, cfg);
    wire.At(168, cfg.struMask);
    wire.Bits(188, cfg.byFlag, Flag::LowBit);
    wire.At(204, cfg.byField388);
}

void ConvertVcaCfg5017(OnWire<412> wire, ZAFO_DVR_CFG5017& cfg) {
    MapRuleHead(wire, cfg);
    wire.At(336, cfg.struMask);
    wire.Bits(356, cfg.byFlag, Flag::LowBit);
    wire.At(372, cfg.byField556);
    wire.At(374, cfg.wField558);
    wire.At(376, cfg.byField560);
    wire.At(377, cfg.byField561);
    wire.At(378, cfg.byField562);
    wire.At(379, cfg.byField563);
}

void ConvertVcaCfg5001(OnWire<660> wire, ZAFO_DVR_CFG5001& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byField5);
    wire.At(6, cfg.byField6);
    wire.At(7, cfg.byField7);
    wire.At(8, cfg.byField8);
    wire.At(9, cfg.byField9);
    wire.At(10, cfg.byField10);
    wire.At(11, cfg.byField11);
    wire.At(12, cfg.struField12);
    wire.At(16, cfg.struEntry, ConvertCfg5001Entry);
}

void ConvertVcaCfg5005(OnWire<140> wire, ZAFO_DVR_CFG5005& cfg) {
    wire.SizeWord(cfg, kVersionErrorBothWays);
    wire.Address(4, cfg.struAddress, Octets::Reversed);
    wire.At(28, cfg.wField148);
    wire.At(30, cfg.byField150);
    wire.At(32, cfg.sField152);
    wire.At(64, cfg.byField184);
}

void ConvertVcaCfg5007(OnWire<836> wire, ZAFO_DVR_CFG5007& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.struEntry, ConvertCfg5007Entry);
}

void ConvertVcaCfg5021(OnWire<68> wire, ZAFO_DVR_CFG5021& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.wField4);
}

void ConvertVcaCfg5024(OnWire<72> wire, ZAFO_DVR_CONTROL5024& control) {
    wire.SizeWord(control);
    wire.At(4, control.dwField4);
}

void ConvertVcaCfg5025(OnWire<128> wire, ZAFO_DVR_CFG5025& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.struTime);
}

void ConvertVcaCfg5201(OnWire<1260> wire, ZAFO_DVR_CFG5201& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.struEntry, ConvertCfg5201Entry);
}

void ConvertVcaCfg5215(OnWire<516> wire, ZAFO_DVR_CFG5215& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.struEntry, ConvertCfg5215Entry);
}

void ConvertVcaCfg5217(OnWire<28> wire, ZAFO_DVR_CFG5217& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.byField4);
}

void ConvertVcaListCond(OnWire<60> wire, ZAFO_VCA_LIST_COND& cond) {
    wire.SizeWord(cond, kVersionErrorBothWays);
    wire.At(4, cond.dwField4);
    wire.At(8, cond.dwField8);
}

void ConvertVCACtrlInfoCond(OnWire<140> wire, ZAFO_VCA_CTRL_INFO_COND& cond) {
    wire.SizeWord(
        cond, {.onSet = ZAFO_ERR_VERSION_MISMATCH, .logAs = "ConvertVCACtrlInfoCond", .logAsError = true});
    wire.At(4, cond.struStream, ConvertStreamInfo);
}

void ConvertVcaCtrlInfo(OnWire<92> wire, ZAFO_VCA_CTRL_INFO& info) {
    wire.SizeWord(info, {.logAs = "BatchVCACtrlInfoConvert", .logsCount = true});
    wire.At(4, info.byField4);
    wire.At(5, info.byField5);
    wire.At(6, info.byField6);
    wire.At(7, info.byField7);
    wire.At(8, info.byField8);
}

}  // namespace quorvex
