/*
 * Maps the decoding plans, the loop plans and the code splitter between wire and client layout.
 * The records nest: both kinds of plan are built from ConvertLoopSource, so a change to its 252
 * bytes moves the offsets in every plan.
 */
#include "module/config/matrix/PlanRecords.h"

#include "module/config/decoder/SourceRecords.h"

namespace quorvex {

void ConvertLoopSource(OnWire<252> wire, ZAFO_DVR_MATRIX_LOOP_SOURCE& entry) {
    wire.At(0, entry.dwField0);
    ConvertStreamSourceV30(wire.Part<248>(4), entry.struSource, 3);
    // Offsets 5 and 35 lie inside the 248-byte part that was mapped from 4. These two lines come
    // after it, so on a set their values are the ones that stay in those bytes.
    wire.At(5, entry.struSource.byFirstSelectors);
    wire.At(35, entry.struSource.byFirstArea);
}

void ConvertPlanSource(OnWire<264> wire, ZAFO_DVR_MATRIX_PLAN_SOURCE& slot) {
    wire.At(0, slot.byField0);
    wire.At(8, slot.struEntry, ConvertLoopSource);
    wire.At(260, slot.byField500);
}

void ConvertPlanDecode(OnWire<7404> wire, ZAFO_DVR_MATRIX_PLAN_DECODE& plan) {
    wire.SizeWord(plan, kCheckedOnGet);
    wire.At(4, plan.byField4);
    // Slots fill 8 to 7400, which is 7392 bytes or 28 slots of 264.
    wire.At(8, plan.struSlots, ConvertPlanSource);
    wire.At(7400, plan.byField14120);
}

void ConvertLoopPlanArray(OnWire<16152> wire, ZAFO_DVR_MATRIX_LOOP_PLAN_ARRAY& plan) {
    wire.SizeWord(plan, kCheckedOnGet);
    wire.At(4, plan.dwField4);
    // Sources fill 8 to 16136, which is 16128 bytes or 64 entries of 252.
    wire.At(8, plan.struSources, ConvertLoopSource);
    wire.At(16136, plan.byField31496);
}

void ConvertCodeSplitter(OnWire<100> wire, ZAFO_DVR_MATRIX_CODE_SPLITTER& splitter) {
    wire.SizeWord(splitter, kCheckedOnGet);
    // Only the IPv4 part is mapped, though the next field doesn't start until 28.
    wire.IPv4(4, splitter.struAddress.sIPv4, Octets::Reversed);
    wire.At(28, splitter.wPort);
    wire.At(30, splitter.byField150);
}

}  // namespace quorvex
