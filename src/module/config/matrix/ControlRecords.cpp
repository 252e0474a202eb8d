/*
 * Maps four matrix control records between their fixed wire layout and the client structs. Each
 * mapping names byte offsets on the wire, and the number in OnWire is the record's whole wire
 * size.
 */
#include "module/config/matrix/ControlRecords.h"

namespace quorvex {

void ConvertAlarmShowMode(OnWire<20> wire, ZAFO_DVR_MATRIX_ALARM_SHOW_MODE& mode) {
    wire.SizeWord(mode, kUncheckedHead);
    wire.At(4, mode.byField4);
    wire.At(6, mode.wField6);
    wire.At(8, mode.byField8);
    wire.At(16, mode.byField16);
}

// This record has no size word: offset 0 already holds a field, so nothing here checks the
// struct's version.
void ConvertMatrixSwitch(OnWire<36> wire, ZAFO_DVR_MATRIX_SWITCH& change) {
    wire.At(0, change.dwField0);
    wire.At(4, change.dwField4);
    wire.At(8, change.byField8);
    wire.At(10, change.wField10);
    wire.At(12, change.dwField12);
    wire.At(16, change.byField16);
}

void ConvertScreenZoom(OnWire<40> wire, ZAFO_DVR_MATRIX_SCREEN_ZOOM& zoom) {
    wire.SizeWord(zoom, kUncheckedHead);
    // Offsets 4 to 28 leave 24 bytes, room for six words.
    wire.At(4, zoom.dwField4);
    wire.At(28, zoom.byField28);
}

void ConvertConfigFileId(OnWire<12> wire, ZAFO_DVR_MATRIX_CONFIG_FILE_ID& id) {
    wire.At(0, id.dwField0);
    wire.At(4, id.dwField4);
    wire.At(8, id.byField8);
}

}  // namespace quorvex
