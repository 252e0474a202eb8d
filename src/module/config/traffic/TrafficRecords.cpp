#include <quorvex/config/traffic.h>

#include "module/config/road/ConfigRow.h"

namespace quorvex {
namespace {

void ConvertVcaCfg5060(OnWire<448> wire, ZAFO_DVR_CFG5060& cfg) {
    wire.GetOnly();
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.sField4);
    wire.At(36, cfg.sField36);
    wire.At(68, cfg.sField68);
    wire.At(100, cfg.sField100);
    wire.At(132, cfg.sField132);
    wire.At(164, cfg.sField164);
}

void ConvertVcaCfg5063(OnWire<64> wire, ZAFO_DVR_CFG5063& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.dwField8);
    wire.At(12, cfg.dwField12);
    wire.At(16, cfg.dwField16);
    wire.At(20, cfg.dwField20);
    wire.At(24, cfg.dwField24);
    wire.At(28, cfg.dwField28);
    wire.At(32, cfg.wField32);
}

void ConvertItsDevAddr(OnWire<40> wire, ZAFO_DVR_ITS_DEV_ADDR& address) {
    wire.IPv4(0, address.sIPv4, Octets::Network);
    wire.At(24, address.wField144);
    wire.At(28, address.dwField148);
    wire.At(32, address.byField152);
    wire.At(33, address.byField153);
    wire.At(34, address.wField154);
    wire.At(36, address.dwField156);
}

void ConvertVcaCfg5065(OnWire<132> wire, ZAFO_DVR_CFG5065& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.struDevice1, ConvertItsDevAddr);
    wire.At(68, cfg.struDevice2, ConvertItsDevAddr);
}

void ConvertDevIpRecord(OnWire<44> wire, ZAFO_DVR_ITS_IP_RECORD& record) {
    wire.At(0, record.dwField0);
    wire.At(4, record.dwField4);
    wire.At(8, record.wField8);
    wire.At(24, record.wField24);
    wire.IPv4(40, record.sIPv4, Octets::Network);
}

void ConvertLane(OnWire<172> wire, ZAFO_DVR_ITS_LANE& lane) {
    wire.At(0, lane.byField0);
    wire.At(1, lane.byField1);
    wire.At(2, lane.byField2);
    wire.At(4, lane.dwField4);
    wire.At(8, lane.dwField8);
    wire.Addresses(12, lane.struAddress, Octets::Reversed);
    wire.At(156, lane.dwField876);
    wire.At(160, lane.byField880);
}

// Both lists of devices open with the same two devices and words.
template <typename Cfg>
void MapDeviceListHead(WireMap& wire, Cfg& cfg) {
    wire.GetOnly();
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.sField4);
    wire.At(36, cfg.dwField36);
    wire.At(40, cfg.struDevice1, ConvertDevIpRecord);
    wire.At(104, cfg.struDevice2, ConvertDevIpRecord);
    wire.At(168, cfg.dwField408);
    wire.At(172, cfg.dwField412);
    wire.At(176, cfg.dwField416);
    wire.At(180, cfg.dwField420);
    wire.At(184, cfg.dwField424);
}

void ConvertVcaCfg5069(OnWire<11884> wire, ZAFO_DVR_CFG5069& cfg) {
    MapDeviceListHead(wire, cfg);
    wire.At(580, cfg.struLane, ConvertLane);
    wire.At(11588, cfg.byField57908);
    wire.At(11748, cfg.byField58068);
    wire.At(11844, cfg.dwField58164);
    wire.Bits(11848, cfg.byFlag, Flag::LowBit);
}

void ConvertVcaCfg5070(OnWire<168> wire, ZAFO_DVR_CFG5070& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.sField8);
    wire.At(56, cfg.sField56);
    wire.At(104, cfg.byField104);
    wire.At(105, cfg.sField105);
}

void ConvertVcaCfg5077(OnWire<140> wire, ZAFO_DVR_CFG5077& cfg) {
    wire.SizeWord(cfg, kVersionErrorBothWays);
    wire.At(4, cfg.wField4);
    wire.At(6, cfg.byField6);
    wire.At(8, cfg.dwField8);
}

void ConvertCfg5078Entry(OnWire<232> wire, ZAFO_DVR_CFG5078_ENTRY& entry) {
    wire.At(0, entry.sField0);
    wire.At(48, entry.sField48);
    wire.At(96, entry.sField96);
    wire.At(128, entry.byField128);
    wire.At(129, entry.byField129);
    wire.At(130, entry.wField130);
    wire.At(132, entry.byField132);
    wire.At(133, entry.byField133);
    wire.At(134, entry.byField134);
    wire.At(135, entry.byField135);
    wire.At(136, entry.byField136);
}

void ConvertVcaCfg5078(OnWire<1068> wire, ZAFO_DVR_CFG5078& cfg) {
    wire.SizeWord(cfg, kVersionErrorBothWays);
    wire.At(4, cfg.byField4);
    wire.At(140, cfg.struEntry, ConvertCfg5078Entry);
}

void ConvertItsOverlapCond(OnWire<28> wire, ZAFO_DVR_ITS_OVERLAP_COND& cond) {
    wire.SizeWord(cond, {.onSet = ZAFO_ERR_VERSION_MISMATCH, .logAs = "ConvertItsOverlapCond"});
    wire.At(4, cond.dwField4);
    wire.At(8, cond.dwField8);
}

void ConvertItsOverlapItem(OnWire<20> wire, ZAFO_DVR_ITS_OVERLAP_ITEM& item) {
    wire.At(2, item.byField2);
    wire.At(3, item.byField3);
    wire.At(4, item.byField4);
}

void ConvertItsOverlapCfg(OnWire<1560> wire, ZAFO_DVR_ITS_OVERLAP_CFG& cfg) {
    wire.SizeWord(cfg, {.logAs = "BatchITSOverlapCfgConvert", .logsCount = true});
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.struItem, ConvertItsOverlapItem);
    wire.At(1008, cfg.dwField1008);
    wire.At(1012, cfg.dwField1012);
    wire.At(1016, cfg.wField1016);
    wire.At(1018, cfg.wField1018);
    wire.At(1020, cfg.wField1020);
    wire.At(1022, cfg.wField1022);
    wire.At(1024, cfg.wField1024);
    wire.At(1028, cfg.dwField1028);
    wire.At(1032, cfg.dwField1032);
    wire.At(1036, cfg.byField1036);
    wire.At(1068, cfg.sField1068);
    wire.At(1196, cfg.sField1196);
    wire.At(1228, cfg.sField1228);
    wire.At(1260, cfg.sField1260);
    wire.At(1292, cfg.sField1292);
    wire.At(1324, cfg.sField1324);
    wire.At(1388, cfg.sField1388);
    wire.At(1432, cfg.sField1432);
}

void ConvertCfgCond5081(OnWire<264> wire, ZAFO_DVR_COND5081& cond) {
    wire.At(0, cond.dwField0);
    wire.At(4, cond.dwField4);
    wire.At(8, cond.byField8);
}

void ConvertDevIpList(OnWire<1096> wire, ZAFO_DVR_CFG5081& cfg) {
    MapDeviceListHead(wire, cfg);
    wire.At(580, cfg.byField820);
    wire.At(740, cfg.byField980);
    wire.At(836, cfg.dwField1076);
    wire.At(840, cfg.byField1080);
}

constexpr BatchForm kOneByChannel{.condition = kMap<ConvertWord>,
                                  .conditionFit = Fit::AtLeast,
                                  .recordFit = Fit::AtLeast,
                                  .countWord = BatchForm::CountWord::None,
                                  .oneCondition = true,
                                  .oneRecord = true,
                                  .statusWords = false,
                                  .alsoSingle = true};

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_5060, 0x115060}, .form = Form::Reading, .record = kMap<ConvertVcaCfg5060>},
    {.get = {ZAFO_CFG_GET_5063, 0x115063},
     .set = {ZAFO_CFG_SET_5063, 0x115064},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertVcaCfg5063>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_5065, 0x115065},
     .set = {ZAFO_CFG_SET_5065, 0x115066},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertVcaCfg5065>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_5069, 0x115069},
     .form = Form::Reading,
     .record = kMap<ConvertVcaCfg5069>,
     .batch = kOneByChannel},
    {.get = {ZAFO_CFG_GET_5070, 0x11506A},
     .set = {ZAFO_CFG_SET_5070, 0x11506B},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertVcaCfg5070>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_5077, 0x115073},
     .form = Form::Reading,
     .record = kMap<ConvertVcaCfg5077>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_5078, 0x115071},
     .set = {ZAFO_CFG_SET_5078, 0x115072},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertVcaCfg5078>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_ITS_OVERLAP, 0x11506C},
     .set = {ZAFO_CFG_SET_ITS_OVERLAP, 0x11506D},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertItsOverlapCfg>,
     .batch = BatchForm{.condition = kMap<ConvertItsOverlapCond>}},
    {.get = {ZAFO_CFG_GET_5081, 0x115076},
     .form = Form::Reading,
     .record = kMap<ConvertDevIpList>,
     .batch = BatchForm{.condition = kMap<ConvertCfgCond5081>}},
};

}  // namespace

extern constexpr ConfigTable kTrafficTable{.rows = kRows};

}  // namespace quorvex
