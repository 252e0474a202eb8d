/*
 * Declares the converters for the matrix control records; the template number in each signature is
 * the record's size on the wire in bytes.
 */
#pragma once

#include <quorvex/matrix_control.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertAlarmShowMode(OnWire<20> wire, ZAFO_DVR_MATRIX_ALARM_SHOW_MODE& mode);
void ConvertMatrixSwitch(OnWire<36> wire, ZAFO_DVR_MATRIX_SWITCH& change);
void ConvertScreenZoom(OnWire<40> wire, ZAFO_DVR_MATRIX_SCREEN_ZOOM& zoom);
void ConvertConfigFileId(OnWire<12> wire, ZAFO_DVR_MATRIX_CONFIG_FILE_ID& id);

}  // namespace quorvex
