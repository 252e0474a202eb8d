// Starting a channel's stream and asking what it decodes, in each generation.
#pragma once

#include <quorvex/decoder_channels.h>

#include "base/usercontrol/Device.h"

namespace quorvex {

bool StartDynamic(const Device& device, int32_t channel, const ZAFO_DVR_DYNAMIC_DECODE* decode);
bool StartDynamicV30(const Device& device, int32_t channel, const ZAFO_DVR_DYNAMIC_DECODE_V30* decode);
bool StartDynamicEx(const Device& device, int32_t channel, const ZAFO_DVR_DYNAMIC_DECODE_EX* decode);
bool StartDynamicV41(const Device& device, int32_t channel, const ZAFO_DVR_DYNAMIC_DECODE_V41* decode);
bool GetDecChanInfo(const Device& device, int32_t channel, ZAFO_DVR_DEC_CHAN_INFO* info);
bool GetDecChanInfoV30(const Device& device, int32_t channel, ZAFO_DVR_DEC_CHAN_INFO_V30* info);
bool GetDecChanInfoV41(const Device& device, int32_t channel, ZAFO_DVR_DEC_CHAN_INFO_V41* info);

}  // namespace quorvex
