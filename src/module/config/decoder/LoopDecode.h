// The list of streams that a channel cycles through, in each generation.
#pragma once

#include <quorvex/decoder_channels.h>

namespace quorvex {

bool GetLoopDecode(int32_t userId, int32_t channel, ZAFO_DVR_LOOP_DECODE* list);
bool SetLoopDecode(int32_t userId, int32_t channel, const ZAFO_DVR_LOOP_DECODE* list);
bool GetLoopDecodeV30(int32_t userId, int32_t channel, ZAFO_DVR_LOOP_DECODE_V30* list);
bool SetLoopDecodeV30(int32_t userId, int32_t channel, const ZAFO_DVR_LOOP_DECODE_V30* list);
bool GetLoopDecodeEx(int32_t userId, int32_t channel, ZAFO_DVR_LOOP_DECODE_EX* list);
bool SetLoopDecodeEx(int32_t userId, int32_t channel, const ZAFO_DVR_LOOP_DECODE_EX* list);
bool GetLoopDecodeV41(int32_t userId, int32_t channel, ZAFO_DVR_LOOP_DECODE_V41* list);
bool SetLoopDecodeV41(int32_t userId, int32_t channel, const ZAFO_DVR_LOOP_DECODE_V41* list);

}  // namespace quorvex
