// Asks a registered device to open a link, or to end a session that runs on one.
#pragma once

#include <quorvex/push.h>

#include "base/usercontrol/Device.h"

namespace quorvex {

bool RequestPreview(int32_t userId, int32_t channel, const ZAFO_DVR_PUSH_PREVIEW_REQUEST& request,
                    ZAFO_DVR_PUSH_PREVIEW_RESULT& result);
bool RequestPlayback(int32_t userId, ZAFO_DVR_PUSH_PLAYBACK_REQUEST& request);
bool RequestVoice(int32_t userId, const ZAFO_DVR_PUSH_VOICE_REQUEST& request);
bool RequestAlarmSetup(int32_t userId, const ZAFO_DVR_PUSH_ALARM_REQUEST& request);

bool RequestPreviewClose(const Device& device, uint32_t identifier);
bool RequestPlaybackClose(const Device& device, uint32_t identifier);

}  // namespace quorvex
