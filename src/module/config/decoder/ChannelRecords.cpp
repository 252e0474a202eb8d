#include "module/config/decoder/ChannelRecords.h"

#include "module/config/decoder/SourceRecords.h"

namespace quorvex {
namespace {

void ConvertDetails(OnWire<72> wire, ZAFO_DVR_DEC_CHAN_DETAILS& details) {
    wire.At(0, details.dwField0);
    wire.At(4, details.wThirdPort);
    wire.At(6, details.wFourthPort);
    wire.IPv4(8, details.struThirdAddress.sIPv4, Octets::Reversed);
    wire.At(32, details.byField152);
    wire.At(35, details.byField153);
    wire.At(40, details.sText160);
}

}  // namespace

void ConvertDecPlayback(OnWire<180> wire, ZAFO_DVR_DEC_PLAYBACK& playback) {
    wire.At(0, playback.dwMode);
    wire.At(4, playback.struStart);
    wire.At(28, playback.struStop);
    wire.At(52, playback.sFileName);
}

void ConvertDecChanStatus(OnWire<76> wire, ZAFO_DVR_DEC_CHAN_STATUS& status) {
    wire.SizeWord(status);
    wire.Translate<uint32_t>(
        4, status.dwIndex, [](uint32_t index) { return index - 1; },
        [](uint32_t index) { return index + 1; });
    wire.At(8, status.dwField8);
    wire.At(12, status.byField12);
}

void ConvertDecChanInfo(OnWire<244> wire, ZAFO_DVR_DEC_CHAN_INFO& info) {
    wire.SizeWord(info);
    wire.At(4, info.struSource, ConvertStreamSource);
    wire.At(64, info.struPlayback, ConvertDecPlayback);
}

void ConvertDecChanInfoV30(OnWire<504> wire, ZAFO_DVR_DEC_CHAN_INFO_V30& info) {
    wire.SizeWord(info);
    ConvertStreamSourceV30(wire.Part<248>(4), info.struSource, 7);
    wire.At(140, info.struSource.sDomain);
    wire.At(252, info.struPlayback, ConvertDecPlayback);
    wire.At(432, info.struDetails, ConvertDetails);
}

void ConvertDecChanInfoV41(OnWire<560> wire, ZAFO_DVR_DEC_CHAN_INFO_V41& info) {
    wire.SizeWord(info, kParameterErrorBothWays);
    wire.At(4, info.bySourceForm);
    ConvertStreamSourceV41(wire.Part<300>(8), info.uSource, info.bySourceForm);
    wire.At(308, info.struPlayback, ConvertDecPlayback);
    wire.At(488, info.struDetails, ConvertDetails);
}

void ConvertDecChanCfg(OnWire<72> wire, ZAFO_DVR_MATRIX_DEC_CHAN_CFG& config) {
    wire.SizeWord(config, kCheckedOnGet);
    wire.At(4, config.byField4);
    wire.At(5, config.byField5);
    wire.At(6, config.byField6);
}

}  // namespace quorvex
