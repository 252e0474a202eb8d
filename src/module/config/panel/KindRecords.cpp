#include "module/config/panel/KindRecords.h"

namespace quorvex {
namespace {

void ConvertCfg2050Kind1(OnWire<268> wire, ZAFO_DVR_CFG2050_KIND1& record) {
    wire.At(0, record.dwField0);
    wire.At(72, record.dwField72);
    wire.At(88, record.dwField88);
    wire.At(104, record.dwField104);
    wire.At(124, record.dwField124);
    wire.At(140, record.dwField140);
    wire.At(156, record.dwField156);
    wire.At(176, record.dwField176);
    wire.At(192, record.dwField192);
    wire.At(208, record.dwField208);
    wire.At(224, record.dwField224);
    wire.At(248, record.dwField248);
    wire.At(260, record.byField260);
}

void ConvertCfg2050Kind2(OnWire<80> wire, ZAFO_DVR_CFG2050_KIND2& record) {
    wire.At(0, record.dwField0);
    wire.At(36, record.dwField36);
}

void ConvertCfg2050Kind3(OnWire<20> wire, ZAFO_DVR_CFG2050_KIND3& record) {
    wire.At(0, record.dwField0);
    wire.At(4, record.dwField4);
    wire.At(8, record.dwField8);
    wire.At(12, record.dwField12);
    wire.At(16, record.dwField16);
}

void ConvertCfg2050Kind4(OnWire<8> wire, ZAFO_DVR_CFG2050_KIND4& record) {
    wire.At(0, record.dwField0);
    wire.At(4, record.dwField4);
}

void ConvertCfg2050Kind5(OnWire<12> wire, ZAFO_DVR_CFG2050_KIND5& record) {
    wire.At(0, record.dwField0);
    wire.At(4, record.dwField4);
    wire.At(8, record.byField8);
}

void ConvertCfg2050Kind6(OnWire<380> wire, ZAFO_DVR_CFG2050_KIND6& record) {
    wire.At(0, record.dwField0);
    wire.At(56, record.dwField56);
    wire.At(72, record.dwField72);
    wire.At(88, record.dwField88);
    wire.At(104, record.dwField104);
}

void ConvertCfg2050Kind7(OnWire<16> wire, ZAFO_DVR_CFG2050_KIND7& record) {
    wire.At(0, record.dwField0);
    wire.At(4, record.dwField4);
    wire.At(8, record.dwField8);
    wire.At(12, record.dwField12);
}

void ConvertCfg2051Kind1(OnWire<36> wire, ZAFO_DVR_CFG2051_KIND1& record) {
    wire.At(0, record.dwField0);
    wire.At(4, record.dwField4);
    wire.At(8, record.dwField8);
    wire.At(12, record.dwField12);
    wire.At(16, record.dwField16);
    wire.At(20, record.dwField20);
    wire.At(24, record.dwField24);
    wire.At(28, record.dwField28);
    wire.At(32, record.dwField32);
}

void ConvertCfg2051Kind2(OnWire<16> wire, ZAFO_DVR_CFG2051_KIND2& record) {
    wire.At(0, record.dwField0);
    wire.At(4, record.dwField4);
    wire.At(8, record.dwField8);
    wire.At(12, record.dwField12);
}

}  // namespace

void ConvertCfg2050(OnWire<552> wire, ZAFO_DVR_CFG2050& record) {
    wire.GetOnly();
    wire.SizeWord(record);
    wire.At(4, record.byKind);
    switch (record.byKind) {
    case 1: return wire.At(8, record.uByKind.struKind1, ConvertCfg2050Kind1);
    case 2: return wire.At(8, record.uByKind.struKind2, ConvertCfg2050Kind2);
    case 3: return wire.At(8, record.uByKind.struKind3, ConvertCfg2050Kind3);
    case 4: return wire.At(8, record.uByKind.struKind4, ConvertCfg2050Kind4);
    case 5: return wire.At(8, record.uByKind.struKind5, ConvertCfg2050Kind5);
    case 6: return wire.At(8, record.uByKind.struKind6, ConvertCfg2050Kind6);
    case 7: return wire.At(8, record.uByKind.struKind7, ConvertCfg2050Kind7);
    default: return;
    }
}

void ConvertCfg2051(OnWire<140> wire, ZAFO_DVR_CFG2051& record) {
    wire.SizeWord(record);
    wire.At(4, record.byKind);
    switch (record.byKind) {
    case 1: return wire.At(8, record.uByKind.struKind1, ConvertCfg2051Kind1);
    case 2: return wire.At(8, record.uByKind.struKind2, ConvertCfg2051Kind2);
    default: return;
    }
}

}  // namespace quorvex
