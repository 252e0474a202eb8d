// The frame-format calls, on devices of either generation.
#pragma once

#include <quorvex/atm.h>

#include <optional>

#include "base/usercontrol/Device.h"
#include "jorm/bytes/Bytes.h"

namespace quorvex {

bool GetFrameFormat(const Device& device, FRAME_FORMAT_RECORD* format);
bool SetFrameFormat(const Device& device, const FRAME_FORMAT_RECORD* format);
// The same in two steps, of which the first needs no user.
std::optional<Buffer> OldFrameFormatBody(const FRAME_FORMAT_RECORD* format);
bool SendOldFrameFormat(const Device& device, Bytes body);
bool GetFrameFormatV30(const Device& device, FRAME_FORMAT_RECORD_V30& format);
bool SetFrameFormatV30(const Device& device, const FRAME_FORMAT_RECORD_V30& format);
bool GetAtmFrameFormat(const Device& device, uint32_t channel, ATM_FRAME_FORMAT_V30& format);
bool SetAtmFrameFormat(const Device& device, uint32_t channel, const ATM_FRAME_FORMAT_V30& format);
bool GetAtmProtocols(const Device& device, ATM_PROTOCOL_LIST& list);
bool GetAtmPort(const Device& device, uint16_t* port);
bool SetAtmPort(const Device& device, uint16_t port);

}  // namespace quorvex
