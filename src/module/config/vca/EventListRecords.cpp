#include <quorvex/config/vca_events.h>

#include "module/config/common/ChannelGroup.h"
#include "module/config/road/ConfigRow.h"
#include "module/config/vca/RuleRecords.h"

namespace quorvex {
namespace {

void ConvertLineDetection(OnWire<1376> wire, ZAFO_VCA_LINE_EVENT_CFG& cfg) {
    wire.LengthHead(cfg);
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.struRule, ConvertVcaEventBit0);
    wire.At(424, cfg.struSegment);
    wire.At(648, cfg.dwField712);
    wire.At(980, cfg.dwField1044);
}

void ConvertAreaDetection(OnWire<1376> wire, ZAFO_VCA_AREA_EVENT_CFG& cfg) {
    wire.LengthHead(cfg);
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.struRule, ConvertVcaEventBit3);
    wire.At(424, cfg.struSegment);
    wire.At(648, cfg.dwField968);
    wire.At(980, cfg.dwField1300);
}

void ConvertCfgList3366(OnWire<952> wire, ZAFO_DVR_CFG3366& cfg) {
    if (wire.LengthHead(cfg)) RefuseLaterVersions(wire);
    wire.At(4, cfg.byField4);
    wire.At(8, cfg.struEvent, ConvertVcaEventBit20);
    wire.At(68, cfg.struSegment);
    wire.At(292, cfg.dwField292);
    if (wire.IsGet()) wire.At(624, cfg.dwField624);
    wire.At(632, cfg.dwField632);
}

constexpr BatchForm kByGroup{.condition = kMap<ConvertChannelGroup>};
constexpr BatchForm kByGroupWithSpareRoom{.condition = kMap<ConvertChannelGroup>,
                                          .recordFit = Fit::ExactOnSet};

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_LINE_EVENT, 0x113400},
     .set = {ZAFO_CFG_SET_LINE_EVENT, 0x113401},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertLineDetection>,
     .batch = kByGroupWithSpareRoom},
    {.get = {ZAFO_CFG_GET_AREA_EVENT, 0x113402},
     .set = {ZAFO_CFG_SET_AREA_EVENT, 0x113403},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertAreaDetection>,
     .batch = kByGroupWithSpareRoom},
    {.get = {ZAFO_CFG_GET_3366, 0x113406},
     .set = {ZAFO_CFG_SET_3366, 0x113407},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertCfgList3366>,
     .batch = kByGroup},
};

}  // namespace

extern constexpr ConfigTable kVcaEventsTable{.rows = kRows};

}  // namespace quorvex
