#include "module/config/panel/ListedRecords.h"

namespace quorvex {

void ConvertCfg1182(OnWire<280> wire, ZAFO_DVR_CFG1182& record) {
    wire.SizeWord(record, kCheckedOnGet);
    wire.At(4, record.byField4);
    wire.At(36, record.wField36);
    wire.At(38, record.byField38);
    wire.At(39, record.byField39);
    wire.At(40, record.dwField40);
    wire.At(44, record.byField44);
    wire.Bits(156, record.byField156, Flag::LowBit);
    wire.Bits(220, record.byField668, Flag::LowBit);
    wire.At(221, record.byField676);
    wire.At(222, record.byField677);
    wire.At(223, record.byField679);
    wire.At(224, record.wField680);
    wire.At(226, record.byField682);
    wire.At(227, record.byField683);
    wire.At(228, record.wField684);
    wire.At(230, record.byField678);
}

void ConvertCfg1184(OnWire<164> wire, ZAFO_DVR_CFG1184& record) {
    wire.SizeWord(record, kCheckedOnGet);
    wire.At(4, record.byField4);
    wire.At(36, record.wField36);
    wire.At(38, record.wField38);
    wire.Bits(40, record.byField40, Flag::LowBit);
    wire.At(104, record.byField552);
    wire.At(105, record.byField553);
    wire.At(106, record.wField554);
    wire.At(108, record.byField556);
}

void ConvertInputInfoToNet(OnWire<80> wire, ZAFO_DVR_INPUT_INFO& input) {
    wire.LengthHead(input, {.onSet = ZAFO_ERR_VERSION_MISMATCH, .version = 1});
    wire.At(4, input.byField4);
    wire.At(8, input.dwField8);
    wire.At(12, input.dwField12);
    wire.At(16, input.dwField16);
}

}  // namespace quorvex
