// The records of the first decoders' commands.
#pragma once

#include <quorvex/decoder_links.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertDecoderConnParam(OnWire<56> wire, ZAFO_DVR_DECODER_CONN_PARAM& param);
void ConvertDecoderState(OnWire<60> wire, ZAFO_DVR_DECODER_STATE& state);
void ConvertDecoderSource(OnWire<72> wire, ZAFO_DVR_DECODER_SOURCE& source);
void ConvertDecoderInfo(OnWire<1256> wire, ZAFO_DVR_DECODER_INFO& info);
void ConvertDecoderTransPort(OnWire<36> wire, ZAFO_DVR_DECODER_TRANS_PORT& ports);
void ConvertDecoderPlaybackSource(OnWire<112> wire, ZAFO_DVR_DECODER_PLAYBACK_SOURCE& source);
void ConvertDecoderLinkStatus(OnWire<468> wire, ZAFO_DVR_DECODER_LINK_STATUS& status);

}  // namespace quorvex
