#pragma once

#include <quorvex/record_index.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertRecordLabelDelCond(OnWire<1608> wire, ZAFO_DVR_DELETE_LABEL_COND& cond);
void ConvertModifyLabel(OnWire<176> wire, ZAFO_DVR_MODIFY_LABEL& label);
void ConvertRecordSpanCond(OnWire<68> wire, ZAFO_DVR_RECORD_SPAN_COND& cond);
void ConvertRecordSpan(OnWire<88> wire, ZAFO_DVR_RECORD_SPAN& span);

}  // namespace quorvex
