#pragma once

#include <quorvex/config/compression.h>

#include "module/config/common/CommonFields.h"

namespace quorvex {

template <auto MapMode>
void ConvertStream(OnWire<28> wire, ZAFO_DVR_STREAM_COMPRESSION& stream) {
    MapMode(wire, 0, stream.byMode);
    wire.At(1, stream.byField1);
    wire.At(4, stream.lField4);
    wire.At(8, stream.dwField8);
    wire.At(12, stream.wField12);
    wire.At(14, stream.byField14);
}

void ConvertRecord116(OnWire<116> wire, ZAFO_DVR_COMPRESSION_CFG& cfg);

}  // namespace quorvex
