#include "module/config/compression/CompressionRecords.h"

#include "module/config/common/CommonFields.h"

namespace quorvex {
namespace {

template <auto MapMode>
void ConvertStream(OnWire<28> wire, ZAFO_DVR_STREAM_COMPRESSION& stream) {
    MapMode(wire, 0, stream.byMode);
    wire.At(1, stream.byField1);
    wire.At(4, stream.lField4);
    wire.At(8, stream.dwField8);
    wire.At(12, stream.wField12);
    wire.At(14, stream.byField14);
}

}  // namespace

void ConvertRecord116(OnWire<116> wire, ZAFO_DVR_COMPRESSION_CFG& cfg) {
    wire.SizeWord(cfg);
    wire.At(4, cfg.struStream4, ConvertStream<MapModeByte>);
    wire.At(32, cfg.struStream32, ConvertStream<MapModeByte>);
    wire.At(60, cfg.struStream60, ConvertStream<MapModeByteWithFlag>);
    wire.At(88, cfg.struStream88, ConvertStream<MapModeByte>);
}

}  // namespace quorvex
