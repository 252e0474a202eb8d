#include "module/config/decoder/DecoderLinks.h"

#include "base/globalcontrol/DeviceTime.h"

namespace quorvex {
namespace {

void ConvertTexts(OnWire<48> wire, ZAFO_DVR_SOURCE_TEXTS& texts) {
    wire.At(0, texts.sFirstText);
    wire.At(32, texts.sSecondText);
}

void ConvertByTime(OnWire<100> wire, ZAFO_DVR_DECODER_BY_TIME& byTime) {
    wire.At(0, byTime.dwField0);
    wire.At(4, byTime.struTexts, ConvertTexts);
    wire.At(52, byTime.struStart);
    wire.At(76, byTime.struStop);
}

void ConvertGroup(OnWire<308> wire, ZAFO_DVR_DECODER_GROUP& group) {
    wire.At(0, group.byField0);
    wire.At(1, group.byField282);
    wire.At(4, group.struSources, ConvertDecoderSource);
}

void ConvertPort(OnWire<16> wire, ZAFO_DVR_DECODER_PORT& port) {
    wire.At(0, port.dwField0);
    wire.IPv4(4, port.sIPv4, Octets::Reversed);
    wire.At(8, port.wFirstPort);
    wire.At(10, port.wSecondPort);
}

void ConvertLink(OnWire<116> wire, ZAFO_DVR_DECODER_LINK& link) {
    wire.At(0, link.dwType);
    wire.IPv4(4, link.sIPv4, Octets::Reversed);
    wire.At(8, link.wPort);
    wire.At(10, link.byField22);
    wire.At(12, link.dwField24);
    switch (link.dwType) {
    case ZAFO_DECODER_LINK_1:
    case ZAFO_DECODER_LINK_2: wire.At(16, link.uDetails.struTexts, ConvertTexts); break;
    case ZAFO_DECODER_LINK_BY_FILE: wire.At(16, link.uDetails.sFile); break;
    case ZAFO_DECODER_LINK_BY_TIME: wire.At(16, link.uDetails.struByTime, ConvertByTime); break;
    default: break;
    }
}

}  // namespace

void ConvertDecoderConnParam(OnWire<56> wire, ZAFO_DVR_DECODER_CONN_PARAM& param) {
    wire.At(0, param.byField0);
    wire.At(50, param.wField50);
    wire.At(52, param.byField52);
}

void ConvertDecoderState(OnWire<60> wire, ZAFO_DVR_DECODER_STATE& state) {
    wire.At(0, state.byField0);
    wire.At(50, state.wField50);
    wire.At(52, state.dwField52);
    wire.At(56, state.byField56);
}

void ConvertDecoderSource(OnWire<72> wire, ZAFO_DVR_DECODER_SOURCE& source) {
    wire.IPv4(0, source.sIPv4, Octets::Reversed);
    wire.At(4, source.wPort);
    wire.At(6, source.bySelectors[0]);
    wire.At(7, source.bySelectors[1]);
    wire.At(8, source.struTexts, ConvertTexts);
    wire.At(56, source.bySelectors[2]);
}

void ConvertDecoderInfo(OnWire<1256> wire, ZAFO_DVR_DECODER_INFO& info) {
    wire.SizeWord(info);
    wire.At(4, info.dwField4);
    wire.At(8, info.struGroups, ConvertGroup);
}

void ConvertDecoderTransPort(OnWire<36> wire, ZAFO_DVR_DECODER_TRANS_PORT& ports) {
    wire.SizeWord(ports);
    wire.At(4, ports.struPorts, ConvertPort);
}

void ConvertDecoderPlaybackSource(OnWire<112> wire, ZAFO_DVR_DECODER_PLAYBACK_SOURCE& source) {
    wire.SetOnly();
    wire.SizeWord(source);
    wire.IPv4(4, source.sIPv4, Octets::Reversed);
    wire.At(8, source.wPort);
    wire.At(10, source.wPlayMode);
    if (source.wPlayMode == ZAFO_DECODER_PLAY_BY_FILE) wire.At(12, source.uDetails.sFile);
    if (source.wPlayMode != ZAFO_DECODER_PLAY_BY_TIME) return;
    ZAFO_DVR_DECODER_BY_TIME& byTime = source.uDetails.struByTime;
    if (!CheckTimePair(byTime.struStart, byTime.struStop)) wire.Refuse();
    wire.At(12, byTime, ConvertByTime);
}

void ConvertDecoderLinkStatus(OnWire<468> wire, ZAFO_DVR_DECODER_LINK_STATUS& status) {
    wire.SizeWord(status);
    wire.At(4, status.struLinks, ConvertLink);
}

}  // namespace quorvex
