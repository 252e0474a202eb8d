#include "module/tools/ToolRecords.h"

namespace quorvex {

void ConvertTimeSpan(OnWire<48> wire, TimeSpan& span) {
    wire.At(0, span.start);
    wire.At(24, span.stop);
}

void ConvertManualRecordStream(OnWire<72> wire, ZAFO_DVR_STREAM_INFO& stream) {
    wire.At(0, stream.dwSize);
    wire.Raw(4, stream.sStreamID);
    wire.At(36, stream.dwChannel);
}

void ConvertManualRecord(OnWire<108> wire, ZAFO_DVR_MANUAL_RECORD_PARAM& param) {
    wire.At(0, param.struStream, ConvertManualRecordStream);
    wire.At(72, param.dwField72);
}

void ConvertAlarmOutputs(OnWire<4> wire, ZAFO_DVR_ALARMOUT_STATUS& status) {
    wire.Mask32(0, status.byOutput);
}

void ConvertAlarmOutputsV30(OnWire<16> wire, ZAFO_DVR_ALARMOUT_STATUS_V30& status) {
    wire.Bits(0, status.byOutput);
}

void ConvertDeadPixelParam(OnWire<28> wire, ZAFO_DVR_DEAD_PIXEL_PARAM& param) {
    wire.SizeWord(param, kCheckedOnGet);
    wire.At(4, param.dwField4);
    wire.At(8, param.dwField8);
    wire.At(12, param.dwField12);
}

void ConvertShutter(OnWire<68> wire, ZAFO_VPD_SHUTTER& shutter) {
    wire.At(0, shutter.dwField0);
    wire.At(4, shutter.dwField4);
}

void ConvertHistoricDataInfo(OnWire<24> wire, ZAFO_DVR_HISTORIC_DATA_INFO& info) {
    wire.ClientSize(info);
    wire.At(4, info.dwCount);
}

}  // namespace quorvex
