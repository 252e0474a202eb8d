/*
 * Declares the converters for decoding plans, loop plans and the code splitter, from the innermost
 * record outwards; the template numbers are wire sizes and must match the nested offsets.
 */
#pragma once

#include <quorvex/matrix_plans.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertLoopSource(OnWire<252> wire, ZAFO_DVR_MATRIX_LOOP_SOURCE& entry);
void ConvertPlanSource(OnWire<264> wire, ZAFO_DVR_MATRIX_PLAN_SOURCE& slot);
void ConvertPlanDecode(OnWire<7404> wire, ZAFO_DVR_MATRIX_PLAN_DECODE& plan);
void ConvertLoopPlanArray(OnWire<16152> wire, ZAFO_DVR_MATRIX_LOOP_PLAN_ARRAY& plan);
void ConvertCodeSplitter(OnWire<100> wire, ZAFO_DVR_MATRIX_CODE_SPLITTER& splitter);

}  // namespace quorvex
