// The frame-format calls, on devices of either generation.
#pragma once

#include <quorvex/atm.h>

namespace quorvex {

bool GetFrameFormat(int32_t userId, FRAME_FORMAT_RECORD* format);
bool SetFrameFormat(int32_t userId, const FRAME_FORMAT_RECORD* format);
bool GetFrameFormatV30(int32_t userId, FRAME_FORMAT_RECORD_V30& format);
bool SetFrameFormatV30(int32_t userId, const FRAME_FORMAT_RECORD_V30& format);
bool GetAtmFrameFormat(int32_t userId, uint32_t channel, ATM_FRAME_FORMAT_V30& format);
bool SetAtmFrameFormat(int32_t userId, uint32_t channel, const ATM_FRAME_FORMAT_V30& format);
bool GetAtmProtocols(int32_t userId, ATM_PROTOCOL_LIST& list);
bool GetAtmPort(int32_t userId, uint16_t* port);
bool SetAtmPort(int32_t userId, uint16_t port);

}  // namespace quorvex
