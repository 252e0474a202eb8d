#include "module/config/vca/CalibrationRecords.h"

namespace quorvex {
namespace {

void ConvertCalibrationFlags(OnWire<20> wire, ZAFO_VCA_CALIBRATION_FLAGS& flags) {
    wire.Bits(0, flags.byFlag, Flag::LowBit);
    wire.Thousandths32(8, flags.fField8);
    wire.Thousandths32(12, flags.fField12);
    wire.Thousandths32(16, flags.fField16);
}

void ConvertCalibrationType1(OnWire<60> wire, ZAFO_VCA_CALIBRATION_TYPE1& body) {
    wire.At(0, body.byField0);
    wire.At(12, body.struRect);
}

void ConvertCalibrationType2(OnWire<152> wire, ZAFO_VCA_CALIBRATION_TYPE2& body) {
    wire.At(0, body.dwSampleCount);
    wire.At(4, body.struSample, ConvertCalibration);
    wire.At(132, body.struFlags, ConvertCalibrationFlags);
}

void ConvertRectSample(OnWire<24> wire, ZAFO_VCA_CALIBRATION_RECT_SAMPLE& entry) {
    wire.At(0, entry.struRect);
    wire.At(8, entry.struSample, ConvertCalibration);
}

void ConvertCalibrationType3(OnWire<144> wire, ZAFO_VCA_CALIBRATION_TYPE3& body) {
    wire.At(0, body.dwEntryCount);
    wire.At(4, body.struEntry, ConvertRectSample);
    wire.At(124, body.struFlags, ConvertCalibrationFlags);
}

void ConvertCalibrationType4(OnWire<28> wire, ZAFO_VCA_CALIBRATION_TYPE4& body) {
    wire.At(0, body.dwField0);
    wire.At(4, body.struPoint);
    wire.Thousandths32(20, body.fField36);
    wire.Thousandths32(24, body.fField40);
}

}  // namespace

void ConvertCalibration(OnWire<16> wire, ZAFO_VCA_CALIBRATION_SAMPLE& sample) {
    wire.At(0, sample.byField0);
    wire.At(4, sample.struPoint4);
    wire.At(8, sample.struPoint12);
    wire.Thousandths32(12, sample.fField20);
}

void ConvertVcaCalibrationCfg(OnWire<260> wire, ZAFO_VCA_CALIBRATION_CFG& cfg) {
    wire.SizeWord(cfg, kCheckedOnGet);
    wire.At(4, cfg.byField4);
    wire.At(5, cfg.byType);
    switch (cfg.byType) {
    case 1: return wire.At(8, cfg.uBody.struType1, ConvertCalibrationType1);
    case 2: return wire.At(8, cfg.uBody.struType2, ConvertCalibrationType2);
    case 3: return wire.At(8, cfg.uBody.struType3, ConvertCalibrationType3);
    case 4: return wire.At(8, cfg.uBody.struType4, ConvertCalibrationType4);
    default: return;
    }
}

}  // namespace quorvex
