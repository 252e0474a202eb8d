#include "base/usercontrol/SdkState.h"

#include "base/baseengine/ModuleRegistry.h"
#include "base/usercontrol/UserCtrl.h"

namespace quorvex {
namespace {

// The members that both records have.
template <typename Record>
Record ForEachModule(uint32_t (*count)(ModuleId)) {
    return {.dwLiveViews = count(ModuleId::Preview),
            .dwPlaybacks = count(ModuleId::Vod),
            .dwAlarmSessions = count(ModuleId::Alarm),
            .dwDiskFormats = count(ModuleId::Format),
            .dwFileSearches = count(ModuleId::FileSearch),
            .dwLogSearches = count(ModuleId::LogSearch),
            .dwSerialChannels = count(ModuleId::Serial),
            .dwUpgrades = count(ModuleId::Upgrade),
            .dwVoiceTalks = count(ModuleId::VoiceTalk),
            .dwVoiceBroadcasts = count(ModuleId::VoiceCast)};
}

}  // namespace

ZAFO_DVR_SDK_LOAD GetSdkLoad() {
    auto load = ForEachModule<ZAFO_DVR_SDK_LOAD>(GetModuleCounter);
    load.dwUsers = GetUserCount();
    load.dwListeningServers = GetListenCounter();
    load.dwEmailTests = GetModuleCounter(ModuleId::EmailTest);
    load.dwBackups = GetModuleCounter(ModuleId::Backup);
    load.dwInquestUploads = GetModuleCounter(ModuleId::InquestUpload);
    return load;
}

ZAFO_DVR_SDK_LIMITS GetSdkLimits() {
    auto limits = ForEachModule<ZAFO_DVR_SDK_LIMITS>(MaxSessionsOf);
    limits.dwUsers = kMaxUsers;
    limits.dwListeningServers = kMaxListeningServers;
    return limits;
}

}  // namespace quorvex
