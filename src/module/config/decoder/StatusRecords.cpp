#include "module/config/decoder/StatusRecords.h"

namespace quorvex {
namespace {

void ConvertChannelState(OnWire<52> wire, ZAFO_DVR_DEC_CHAN_STATE& channel) {
    ConvertChannelStateV41(wire, channel);
    wire.At(8, channel.byField8);
    wire.At(25, channel.byField25);
}

void ConvertOutputState(OnWire<68> wire, ZAFO_DVR_OUTPUT_STATE& output) {
    wire.At(0, output.byField0);
    wire.At(1, output.byField1);
    wire.At(2, output.byField2);
    wire.At(20, output.byField20);
    wire.At(37, output.byField37);
}

void ConvertOlderOutputState(OnWire<68> wire, ZAFO_DVR_OUTPUT_STATE_V41& output) {
    wire.At(0, output.byField0);
    wire.At(1, output.byField1);
    wire.Raw(2, MutableBytes(output.byField2).first(18));
    wire.Raw(20, MutableBytes(output.byField40).first(16));
}

}  // namespace

void ConvertChannelStateV41(OnWire<52> wire, ZAFO_DVR_DEC_CHAN_STATE& channel) {
    wire.At(0, channel.byField0);
    wire.At(12, channel.dwField12);
    wire.At(16, channel.dwField16);
    wire.At(20, channel.wField20);
    wire.At(22, channel.wField22);
    wire.At(24, channel.byField24);
}

void ConvertOutputStateV41(OnWire<108> wire, ZAFO_DVR_OUTPUT_STATE_V41& output) {
    wire.At(0, output.byField0);
    wire.At(1, output.byField1);
    wire.At(2, output.byField2);
    wire.At(40, output.byField40);
}

void ConvertMatrixDeviceStatus(OnWire<3492> wire, ZAFO_DVR_MATRIX_DEVICE_STATUS& status) {
    wire.SizeWord(status, kParameterErrorBothWays);
    wire.At(4, status.struChannels, ConvertChannelState);
    wire.At(1668, status.struOutputs, ConvertOutputState);
    wire.At(3300, status.byField3300);
    wire.At(3332, status.byField3332);
    wire.At(3364, status.byField3364);
    wire.At(3365, status.byField3365);
    wire.At(3491, status.byField3491);
}

void ConvertMatrixDeviceStatusV41(OnWire<5316> wire, ZAFO_DVR_MATRIX_DEVICE_STATUS_V41& status) {
    wire.SizeWord(status, kParameterErrorBothWays);
    wire.At(4, status.struChannels, ConvertChannelStateV41);
    wire.At(1668, status.struOutputs, ConvertOutputStateV41);
    wire.At(5124, status.byField5124);
    wire.At(5156, status.byField5156);
    wire.At(5188, status.byField5188);
    wire.At(5189, status.byField5189);
}

void ConvertDeviceStatus(OnWire<3492> wire, ZAFO_DVR_MATRIX_DEVICE_STATUS_V41& status) {
    constexpr size_t kOlderOutputs = 24;
    wire.SizeWord(status, kParameterErrorBothWays);
    wire.At(4, status.struChannels, ConvertChannelStateV41);
    for (size_t i = 0; i < kOlderOutputs; ++i)
        wire.At(1668 + 68 * i, status.struOutputs[i], ConvertOlderOutputState);
    wire.At(3300, status.byField5124);
    wire.At(3332, status.byField5156);
    wire.At(3364, status.byField5188);
    wire.At(3365, status.byField5189);
}

}  // namespace quorvex
