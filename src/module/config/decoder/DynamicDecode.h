// Starting a channel's stream and asking what it decodes, in each generation.
#pragma once

#include <quorvex/decoder_channels.h>

namespace quorvex {

bool StartDynamic(int32_t userId, int32_t channel, const ZAFO_DVR_DYNAMIC_DECODE* decode);
bool StartDynamicV30(int32_t userId, int32_t channel, const ZAFO_DVR_DYNAMIC_DECODE_V30* decode);
bool StartDynamicEx(int32_t userId, int32_t channel, const ZAFO_DVR_DYNAMIC_DECODE_EX* decode);
bool StartDynamicV41(int32_t userId, int32_t channel, const ZAFO_DVR_DYNAMIC_DECODE_V41* decode);
bool GetDecChanInfo(int32_t userId, int32_t channel, ZAFO_DVR_DEC_CHAN_INFO* info);
bool GetDecChanInfoV30(int32_t userId, int32_t channel, ZAFO_DVR_DEC_CHAN_INFO_V30* info);
bool GetDecChanInfoV41(int32_t userId, int32_t channel, ZAFO_DVR_DEC_CHAN_INFO_V41* info);

}  // namespace quorvex
