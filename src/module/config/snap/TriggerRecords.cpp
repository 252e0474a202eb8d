#include <quorvex/config/video_trigger.h>

#include "module/config/road/ConfigRow.h"

namespace quorvex {
namespace {

void ConvertTriggerHeader(OnWire<40> wire, ZAFO_DVR_TRIGGER_HEADER& header) {
    wire.At(0, header.byField0);
    wire.At(1, header.byField1);
    wire.At(2, header.byField2);
    wire.At(3, header.byField3);
    wire.At(4, header.dwField4);
    wire.At(8, header.byField8);
}

void ConvertTriggerPolygon(OnWire<84> wire, ZAFO_DVR_TRIGGER_POLYGON& polygon) {
    wire.At(0, polygon.dwPointCount);
    wire.At(4, polygon.struPoint);
}

void ConvertTriggerRegion(OnWire<104> wire, ZAFO_DVR_TRIGGER_REGION& region) {
    wire.At(0, region.byKind);
    if (region.byKind == ZAFO_TRIGGER_REGION_POLYGON) {
        wire.At(4, region.uOutline.struPolygon, ConvertTriggerPolygon);
    } else {
        wire.At(4, region.uOutline.struRect);
    }
}

void ConvertTriggerLine(OnWire<16> wire, ZAFO_DVR_TRIGGER_LINE& line) {
    wire.At(0, line.struLine);
    wire.At(8, line.byField16);
}

void ConvertTriggerFourValues(OnWire<12> wire, ZAFO_DVR_TRIGGER_FOUR_VALUES& values) {
    wire.At(0, values.byField0);
    wire.At(4, values.wField4);
    wire.At(6, values.wField6);
    wire.At(8, values.wField8);
    wire.At(10, values.wField10);
}

void ConvertTriggerSpeed(OnWire<12> wire, ZAFO_DVR_TRIGGER_SPEED& speed) {
    wire.At(0, speed.byField0);
    wire.At(1, speed.byField1);
    wire.At(2, speed.wField2);
    wire.At(4, speed.wField4);
    wire.Thousandths16(6, speed.fField8);
    wire.At(8, speed.dwField12);
}

void ConvertTriggerSmallBlock(OnWire<8> wire, ZAFO_DVR_TRIGGER_SMALL_BLOCK& block) {
    wire.At(0, block.byField0);
    wire.At(1, block.byField1);
    wire.At(2, block.wField2);
    wire.At(4, block.byField4);
    wire.At(5, block.byField5);
    wire.At(6, block.byField6);
}

void ConvertTriggerLane1(OnWire<280> wire, ZAFO_DVR_TRIGGER_LANE1& lane) {
    wire.At(0, lane.byField0);
    wire.At(8, lane.dwField8);
    wire.At(12, lane.byField12);
    wire.At(19, lane.byField19);
    wire.At(20, lane.wField20);
    wire.At(28, lane.wField28);
    wire.Bits(36, lane.byFlag);
    wire.At(37, lane.byField40);
    wire.At(38, lane.byField41);
    wire.At(40, lane.struRegion, ConvertTriggerRegion);
}

void ConvertTriggerLane2(OnWire<268> wire, ZAFO_DVR_TRIGGER_LANE2& lane) {
    wire.At(0, lane.byField0);
    wire.At(1, lane.byField1);
    wire.At(2, lane.byField2);
    wire.At(4, lane.struValues, ConvertTriggerFourValues);
    wire.Bits(24, lane.byFlag);
    wire.At(25, lane.byField28);
    wire.At(28, lane.struRegion, ConvertTriggerRegion);
}

void ConvertTriggerLane4(OnWire<260> wire, ZAFO_DVR_TRIGGER_LANE4& lane) {
    wire.At(0, lane.byField0);
    wire.At(1, lane.byField1);
    wire.At(2, lane.wField2);
    wire.At(4, lane.wField4);
    wire.At(6, lane.byField6);
    wire.At(12, lane.struValues, ConvertTriggerFourValues);
    wire.Bits(32, lane.byFlag);
    wire.At(33, lane.byField36);
    wire.At(34, lane.byField37);
    wire.At(35, lane.byField38);
    wire.At(36, lane.struRegion, ConvertTriggerRegion);
    wire.At(244, lane.byField408);
}

void ConvertTriggerLane16Inner(OnWire<248> wire, ZAFO_DVR_TRIGGER_LANE16_INNER& lane) {
    wire.At(0, lane.byField0);
    wire.At(8, lane.struValues, ConvertTriggerFourValues);
    wire.Bits(28, lane.byFlag);
    wire.At(29, lane.byField32);
    wire.At(32, lane.struRegion, ConvertTriggerRegion);
    wire.At(240, lane.struPoint);
}

void ConvertTriggerLane16(OnWire<300> wire, ZAFO_DVR_TRIGGER_LANE16& lane) {
    wire.At(0, lane.struRect);
    wire.At(8, lane.byField16);
    wire.At(9, lane.byField17);
    wire.At(11, lane.byField24);
    wire.At(12, lane.struInner, ConvertTriggerLane16Inner);
}

void ConvertTriggerLane32(OnWire<412> wire, ZAFO_DVR_TRIGGER_LANE32& lane) {
    wire.At(0, lane.byField0);
    wire.At(12, lane.dwField12);
    wire.At(16, lane.byField16);
    wire.At(20, lane.wField20);
    wire.At(22, lane.wField22);
    wire.At(24, lane.wField24);
    wire.At(26, lane.wField26);
    wire.At(36, lane.struSpeed, ConvertTriggerSpeed);
    wire.At(60, lane.byField60);
    wire.At(61, lane.byField61);
    wire.At(96, lane.struLine, ConvertTriggerLine);
    wire.At(128, lane.struPolygon, ConvertTriggerPolygon);
}

void ConvertTriggerLane256(OnWire<276> wire, ZAFO_DVR_TRIGGER_LANE256& lane) {
    wire.At(0, lane.byField0);
    wire.At(15, lane.byField15);
    wire.At(16, lane.wField16);
    wire.At(24, lane.wField24);
    wire.Bits(32, lane.byFlag);
    wire.At(33, lane.byField36);
    wire.At(36, lane.struRegion, ConvertTriggerRegion);
}

void ConvertTriggerLane512(OnWire<256> wire, ZAFO_DVR_TRIGGER_LANE512& lane) {
    wire.At(0, lane.byField0);
    wire.At(1, lane.byField1);
    wire.At(2, lane.wField2);
    wire.At(4, lane.byField4);
    wire.At(12, lane.struBlock, ConvertTriggerSmallBlock);
    wire.Bits(28, lane.byFlag);
    wire.At(29, lane.byField32);
    wire.At(30, lane.byField33);
    wire.At(32, lane.struRegion, ConvertTriggerRegion);
    wire.At(240, lane.byField404);
    wire.At(241, lane.byField405);
    wire.At(242, lane.byField406);
    wire.At(243, lane.byField407);
}

void ConvertTriggerMode1(OnWire<1160> wire, ZAFO_DVR_TRIGGER_MODE1& mode) {
    wire.At(0, mode.struHeader, ConvertTriggerHeader);
    wire.At(40, mode.struLane, ConvertTriggerLane1);
}

void ConvertTriggerMode2(OnWire<2184> wire, ZAFO_DVR_TRIGGER_MODE2& mode) {
    wire.At(0, mode.struHeader, ConvertTriggerHeader);
    wire.At(40, mode.struLane, ConvertTriggerLane2);
}

void ConvertTriggerMode4(OnWire<1604> wire, ZAFO_DVR_TRIGGER_MODE4& mode) {
    wire.At(0, mode.byField0);
    wire.At(1, mode.byField1);
    wire.At(2, mode.byField2);
    wire.At(4, mode.struHeader, ConvertTriggerHeader);
    wire.At(44, mode.struLane, ConvertTriggerLane4);
}

void ConvertTriggerMode8(OnWire<1616> wire, ZAFO_DVR_TRIGGER_MODE8& mode) {
    wire.At(0, mode.byField0);
    wire.At(4, mode.struHeader, ConvertTriggerHeader);
    wire.At(44, mode.struLane, ConvertTriggerLane4);
    wire.At(1604, mode.struSpeed, ConvertTriggerSpeed);
}

void ConvertTriggerMode16(OnWire<1592> wire, ZAFO_DVR_TRIGGER_MODE16& mode) {
    wire.At(0, mode.byField0);
    wire.At(12, mode.wField12);
    wire.At(14, mode.wField14);
    wire.At(16, mode.dwField16);
    wire.At(20, mode.dwField20);
    wire.At(24, mode.dwField24);
    wire.At(28, mode.dwField28);
    wire.At(32, mode.byField32);
    wire.At(33, mode.byField33);
    wire.At(34, mode.byField34);
    wire.At(35, mode.byField35);
    wire.At(36, mode.dwField36);
    wire.At(40, mode.dwField40);
    wire.At(44, mode.dwField44);
    wire.At(48, mode.dwField48);
    wire.At(52, mode.struHeader, ConvertTriggerHeader);
    wire.At(92, mode.struLane, ConvertTriggerLane16);
}

void ConvertTriggerMode32(OnWire<2772> wire, ZAFO_DVR_TRIGGER_MODE32& mode) {
    wire.At(0, mode.byField0);
    wire.At(1, mode.byField1);
    wire.At(2, mode.byField2);
    wire.At(3, mode.byField3);
    wire.At(4, mode.dwField4);
    wire.At(88, mode.byField168);
    wire.At(89, mode.byField169);
    wire.At(90, mode.byField170);
    wire.At(120, mode.dwField200);
    wire.At(124, mode.wField204);
    wire.At(128, mode.dwField208);
    wire.At(132, mode.wField212);
    wire.At(134, mode.wField214);
    wire.At(136, mode.dwField216);
    wire.At(248, mode.struLane, ConvertTriggerLane32);
    wire.At(2720, mode.struHeader, ConvertTriggerHeader);
    wire.At(2760, mode.dwField3944);
    wire.At(2764, mode.dwField3948);
    wire.At(2768, mode.dwField3952);
}

void ConvertTriggerMode256(OnWire<1144> wire, ZAFO_DVR_TRIGGER_MODE256& mode) {
    wire.At(0, mode.struHeader, ConvertTriggerHeader);
    wire.At(40, mode.struLane, ConvertTriggerLane256);
}

void ConvertTriggerMode512(OnWire<1580> wire, ZAFO_DVR_TRIGGER_MODE512& mode) {
    wire.At(0, mode.byField0);
    wire.At(1, mode.byField1);
    wire.At(4, mode.struHeader, ConvertTriggerHeader);
    wire.At(44, mode.struLane, ConvertTriggerLane512);
}

void ConvertTrigger(OnWire<3152> wire, ZAFO_DVR_TRIGGER& trigger) {
    wire.At(0, trigger.byField0);
    wire.At(4, trigger.dwMode);
    auto& param = trigger.uParam;
    switch (trigger.dwMode) {
    case ZAFO_TRIGGER_MODE_1: return wire.At(8, param.struMode1, ConvertTriggerMode1);
    case ZAFO_TRIGGER_MODE_2: return wire.At(8, param.struMode2, ConvertTriggerMode2);
    case ZAFO_TRIGGER_MODE_4: return wire.At(8, param.struMode4, ConvertTriggerMode4);
    case ZAFO_TRIGGER_MODE_8: return wire.At(8, param.struMode8, ConvertTriggerMode8);
    case ZAFO_TRIGGER_MODE_16: return wire.At(8, param.struMode16, ConvertTriggerMode16);
    case ZAFO_TRIGGER_MODE_32: return wire.At(8, param.struMode32, ConvertTriggerMode32);
    case ZAFO_TRIGGER_MODE_256: return wire.At(8, param.struMode256, ConvertTriggerMode256);
    case ZAFO_TRIGGER_MODE_512:
    case ZAFO_TRIGGER_MODE_65536: return wire.At(8, param.struMode512, ConvertTriggerMode512);
    default: return wire.Refuse(ZAFO_ERR_PARAMETER);
    }
}

void ConvertCfg3003(OnWire<3188> wire, ZAFO_DVR_TRIGGER_CFG& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.struTrigger, ConvertTrigger);
}

void ConvertTriggerArea0(OnWire<20> wire, ZAFO_DVR_TRIGGER_AREA0& area) {
    wire.At(0, area.byField0);
    wire.At(1, area.byField1);
    wire.At(2, area.byField2);
}

void ConvertTriggerArea1(OnWire<20> wire, ZAFO_DVR_TRIGGER_AREA1& area) {
    wire.At(0, area.byField0);
    wire.At(1, area.byField1);
    wire.At(2, area.byField2);
    wire.At(3, area.byField3);
}

void ConvertTriggerArea2(OnWire<32> wire, ZAFO_DVR_TRIGGER_AREA2& area) {
    wire.At(0, area.byField0);
    wire.At(8, area.wField8);
    wire.At(10, area.wField10);
    wire.At(12, area.wField12);
    wire.At(14, area.wField14);
}

void ConvertTriggerAreas(OnWire<428> wire, ZAFO_DVR_TRIGGER_AREAS& areas) {
    wire.At(0, areas.byForm);
    switch (areas.byForm) {
    case 0: return wire.At(4, areas.uList.struForm0, ConvertTriggerArea0);
    case 1: return wire.At(4, areas.uList.struForm1, ConvertTriggerArea1);
    case 2: return wire.At(4, areas.uList.struForm2, ConvertTriggerArea2);
    default: break;
    }
}

void ConvertTriggerLaneBlock(OnWire<40> wire, ZAFO_DVR_TRIGGER_LANE_BLOCK& block) {
    wire.At(0, block.dwField0);
    wire.At(4, block.byField4);
    wire.At(5, block.byField5);
    wire.At(6, block.wField6);
    wire.At(8, block.byField8);
    wire.At(9, block.byField9);
    wire.At(10, block.byField10);
    wire.At(12, block.wField12);
    wire.At(36, block.wField36);
}

void ConvertTriggerLaneArea(OnWire<448> wire, ZAFO_DVR_TRIGGER_LANE_AREA& lane) {
    wire.At(0, lane.byField0);
    wire.At(1, lane.byField1);
    wire.At(4, lane.byField4);
    wire.At(5, lane.byField5);
    wire.At(40, lane.struBlock, ConvertTriggerLaneBlock);
    wire.At(92, lane.struLine, ConvertTriggerLine);
    wire.At(300, lane.struPolygon, ConvertTriggerPolygon);
    wire.At(384, lane.byField568);
}

void ConvertVideoTrigger(OnWire<3488> wire, ZAFO_DVR_VIDEO_TRIGGER& trigger) {
    wire.At(0, trigger.byField0);
    wire.At(1, trigger.byField1);
    wire.At(2, trigger.byField2);
    wire.At(4, trigger.struHeader, ConvertTriggerHeader);
    wire.At(44, trigger.struAreas, ConvertTriggerAreas);
    wire.At(472, trigger.struLane, ConvertTriggerLaneArea);
    wire.At(3160, trigger.struLine, ConvertTriggerLine);
}

void ConvertVideoTriggerParam(OnWire<3496> wire, ZAFO_DVR_VIDEO_TRIGGER_PARAM& param) {
    wire.SizeWord(param, {.logAs = "ConvertVideoTriggerParam", .logsCount = true});
    wire.At(4, param.dwVersion);
    wire.At(8, param.struTrigger, ConvertVideoTrigger);
    if (param.dwVersion != ZAFO_VIDEO_TRIGGER_VERSION) wire.Refuse(ZAFO_ERR_PARAMETER);
}

void ConvertItcVideoTrigCond(OnWire<28> wire, ZAFO_DVR_VIDEO_TRIGGER_COND& cond) {
    wire.SizeWord(cond, {.onSet = ZAFO_ERR_VERSION_MISMATCH, .logAs = "ConvertItcVideoTrigCond"});
    wire.At(4, cond.dwField4);
    wire.At(8, cond.dwField8);
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_TRIGGER, 0x113501},
     .set = {ZAFO_CFG_SET_TRIGGER, 0x113502},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfg3003>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_3013, 0x113507},
     .form = Form::Reading,
     .record = kMap<ConvertTrigger>,
     .channel = Channel::Sent},
    {.get = {ZAFO_CFG_GET_VIDEO_TRIGGER, 0x113509},
     .set = {ZAFO_CFG_SET_VIDEO_TRIGGER, 0x11350A},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertVideoTriggerParam>,
     .batch = BatchForm{.condition = kMap<ConvertItcVideoTrigCond>}},
};

}  // namespace

extern constexpr ConfigTable kTriggerTable{.rows = kRows};

}  // namespace quorvex
