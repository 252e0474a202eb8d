// Playing another device's recording on a decoder channel.
#pragma once

#include <quorvex/decoder_channels.h>

#include "base/usercontrol/Device.h"

namespace quorvex {

bool SetRemotePlay(const Device& device, int32_t channel, const ZAFO_DVR_REMOTE_PLAY* play);
bool SetRemotePlayV41(const Device& device, int32_t channel, const ZAFO_DVR_REMOTE_PLAY_V41* play);
bool ControlRemotePlay(const Device& device, int32_t channel, uint32_t control, uint32_t value);
bool GetRemotePlayStatus(const Device& device, int32_t channel, ZAFO_DVR_REMOTE_PLAY_STATUS* status);

}  // namespace quorvex
