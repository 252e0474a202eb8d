// The requests with which a registered device opens the link of a session. Each is answered, whatever
// happens.
#pragma once

#include "module/cms/PushFrame.h"

namespace quorvex {

// These name a session that the application has started, and that waits for its link.
void ProcessSerialQuest(Quest& quest);
void ProcessFormatQuest(Quest& quest);
void ProcessLogSearchQuest(Quest& quest);
void ProcessFileSearchQuest(Quest& quest);
void ProcessUpgradeQuest(Quest& quest);
void ProcessLongCfgQuest(Quest& quest);

// These start a session and offer it to the application.
void ProcessPreviewQuest(Quest& quest);
void ProcessPlayBackQuest(Quest& quest);
void ProcessVoiceQuest(Quest& quest);
void ProcessAlarmSetupQuest(Quest& quest);
void ProcessPicViewQuest(Quest& quest);

}  // namespace quorvex
