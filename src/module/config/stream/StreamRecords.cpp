#include <quorvex/config/stream.h>

#include "module/config/common/CommonFields.h"
#include "module/config/road/ConfigRow.h"
#include "module/config/schedule/ScheduleRecords.h"

namespace quorvex {
namespace {

constexpr BatchForm kByStream{.condition = kMap<ConvertStreamInfoHostToNet>};

void ConvertSourceType0(OnWire<152> wire, ZAFO_DVR_STREAM_SOURCE_TYPE0& source) {
    wire.At(0, source.byField0);
    wire.At(1, source.byField1);
    wire.Text(4, source.sField4);
    wire.Text(36, source.sField36);
    wire.Text(52, source.sField52);
    wire.Address(116, source.struAddress, Octets::Reversed);
    wire.At(140, source.wField260);
    wire.At(142, source.byField262);
    wire.At(143, source.byField263);
    wire.At(144, source.dwField264);
}

void ConvertSourceType4(OnWire<244> wire, ZAFO_DVR_STREAM_SOURCE_TYPE4& source) {
    wire.At(0, source.byField0);
    wire.Text(1, source.sField1);
}

void ConvertSourceType6(OnWire<224> wire, ZAFO_DVR_STREAM_SOURCE_TYPE6& source) {
    wire.At(0, source.byField0);
    wire.Text(4, source.sField4);
    wire.At(68, source.wField68);
    wire.At(70, source.byField70);
    wire.Text(104, source.sField104);
    wire.At(168, source.wField168);
    wire.At(170, source.byField170);
    wire.Text(176, source.sField176);
    wire.Text(208, source.sField208);
}

void ConvertStreamSrcInfo(OnWire<260> wire, ZAFO_DVR_STREAM_SOURCE_CFG& source) {
    wire.SizeWord(source, {.logAs = "ConvertStreamSrcInfo", .logsCount = true});
    wire.At(4, source.bySourceType);
    switch (source.bySourceType) {
    case 0: return wire.At(8, source.uSource.struType0, ConvertSourceType0);
    case 4: return wire.At(8, source.uSource.struType4, ConvertSourceType4);
    case 6: return wire.At(8, source.uSource.struType6, ConvertSourceType6);
    default: break;
    }
}

void ConvertStreamRecordPlan(OnWire<512> wire, ZAFO_DVR_STREAM_RECORD_PLAN& plan) {
    wire.SizeWord(plan, {.logAs = "ConvertStreamRecordPlan", .logsCount = true});
    wire.At(8, plan.dwField8);
    wire.At(12, plan.struDay, ConvertScheduleDay);
    wire.At(40, plan.struSegment, ConvertScheduleSegment);
    wire.At(488, plan.dwField488);
    wire.At(500, plan.byField500);
    wire.At(504, plan.wField504);
    wire.At(506, plan.byField506);
}

void ConvertStreamRecordStatus(OnWire<20> wire, ZAFO_DVR_STREAM_RECORD_STATUS& status) {
    wire.SizeWord(status, {.logAs = "ConvertStreamRecordStatus", .logsCount = true});
    wire.At(4, status.byField4);
    wire.At(5, status.byField5);
    wire.At(8, status.dwField8);
}

constexpr ConfigRow kRows[] = {
    {.get = {ZAFO_CFG_GET_STREAM_SOURCE, 0x116017},
     .set = {ZAFO_CFG_SET_STREAM_SOURCE, 0x116018},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertStreamSrcInfo>,
     .batch = kByStream},
    {.get = {ZAFO_CFG_GET_STREAM_RECORD_PLAN, 0x116019},
     .set = {ZAFO_CFG_SET_STREAM_RECORD_PLAN, 0x116020},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertStreamRecordPlan>,
     .batch = kByStream},
    {.get = {ZAFO_CFG_GET_STREAM_RECORD_STATUS, 0x116021},
     .set = {ZAFO_CFG_SET_STREAM_RECORD_STATUS, 0x116022},
     .form = Form::ReadingAndWriting,
     .record = kMap<ConvertStreamRecordStatus>,
     .batch = kByStream},
};

}  // namespace

extern constexpr ConfigTable kStreamTable{.rows = kRows};

}  // namespace quorvex
