// The list of streams that a channel cycles through, in each generation.
#pragma once

#include <quorvex/decoder_channels.h>

#include "base/usercontrol/Device.h"

namespace quorvex {

bool GetLoopDecode(const Device& device, int32_t channel, ZAFO_DVR_LOOP_DECODE* list);
bool SetLoopDecode(const Device& device, int32_t channel, const ZAFO_DVR_LOOP_DECODE* list);
bool GetLoopDecodeV30(const Device& device, int32_t channel, ZAFO_DVR_LOOP_DECODE_V30* list);
bool SetLoopDecodeV30(const Device& device, int32_t channel, const ZAFO_DVR_LOOP_DECODE_V30* list);
bool GetLoopDecodeEx(const Device& device, int32_t channel, ZAFO_DVR_LOOP_DECODE_EX* list);
bool SetLoopDecodeEx(const Device& device, int32_t channel, const ZAFO_DVR_LOOP_DECODE_EX* list);
bool GetLoopDecodeV41(const Device& device, int32_t channel, ZAFO_DVR_LOOP_DECODE_V41* list);
bool SetLoopDecodeV41(const Device& device, int32_t channel, const ZAFO_DVR_LOOP_DECODE_V41* list);

}  // namespace quorvex
