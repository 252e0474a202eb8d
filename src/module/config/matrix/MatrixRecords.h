/*
 * Declares the matrix converters that other code reuses, such as the scene records; the remaining
 * ones stay private to the source file.
 */
#pragma once

#include <quorvex/config/matrix.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertMatrixCfg411(OnWire<1232> wire, ZAFO_DVR_CFG1140& cfg);
void ConvertMatrixCfg501(OnWire<40> wire, ZAFO_DVR_CFG1202& cfg);
void ConvertRemoteCtrl1320(OnWire<24> wire, ZAFO_DVR_CONTROL1320& control);

}  // namespace quorvex
