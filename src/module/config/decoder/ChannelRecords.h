// What a decoder channel reports, and its settings.
#pragma once

#include <quorvex/decoder_channels.h>

#include "base/wire/WireMap.h"

namespace quorvex {

void ConvertDecPlayback(OnWire<180> wire, ZAFO_DVR_DEC_PLAYBACK& playback);
void ConvertDecChanStatus(OnWire<76> wire, ZAFO_DVR_DEC_CHAN_STATUS& status);
void ConvertDecChanInfo(OnWire<244> wire, ZAFO_DVR_DEC_CHAN_INFO& info);
void ConvertDecChanInfoV30(OnWire<504> wire, ZAFO_DVR_DEC_CHAN_INFO_V30& info);
void ConvertDecChanInfoV41(OnWire<560> wire, ZAFO_DVR_DEC_CHAN_INFO_V41& info);
void ConvertDecChanCfg(OnWire<72> wire, ZAFO_DVR_MATRIX_DEC_CHAN_CFG& config);

}  // namespace quorvex
