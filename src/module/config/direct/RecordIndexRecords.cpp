#include "module/config/direct/RecordIndexRecords.h"

namespace quorvex {
namespace {

void ConvertLabelSlot(OnWire<72> wire, ZAFO_DVR_LABEL_SLOT& slot) {
    wire.Raw(0, slot.struLabel);
}

}  // namespace

void ConvertRecordLabelDelCond(OnWire<1608> wire, ZAFO_DVR_DELETE_LABEL_COND& cond) {
    wire.SizeWord(cond, kUncheckedHead);
    wire.At(4, cond.byField4);
    wire.At(6, cond.wField6);
    wire.At(8, cond.struSlot, ConvertLabelSlot);
}

void ConvertModifyLabel(OnWire<176> wire, ZAFO_DVR_MODIFY_LABEL& label) {
    wire.At(0, label.byField0);
    wire.At(96, label.byField96);
}

void ConvertRecordSpanCond(OnWire<68> wire, ZAFO_DVR_RECORD_SPAN_COND& cond) {
    wire.SizeWord(cond);
    wire.At(4, cond.byField4);
}

void ConvertRecordSpan(OnWire<88> wire, ZAFO_DVR_RECORD_SPAN& span) {
    wire.SizeWord(span);
    wire.At(4, span.struStart);
    wire.At(28, span.struEnd);
    wire.At(52, span.byField52);
}

}  // namespace quorvex
