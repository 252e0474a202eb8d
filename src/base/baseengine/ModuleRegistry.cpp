#include "base/baseengine/ModuleRegistry.h"

#include <atomic>
#include <deque>

#include "base/baseengine/Closers.h"
#include "base/baseengine/SessionTable.h"
#include "base/error/LastError.h"

namespace quorvex {
namespace {

// In the order of ModuleId, for the log.
constexpr const char* kSessionClassNames[kModuleCount] = {"CNetPreviewSession",
                                                          "CNetVODSession",
                                                          "CNetSearchBase",
                                                          "CNetSearchBase",
                                                          "CNetSerialSession",
                                                          "CNetUpgradeSession",
                                                          "CNetFormatSession",
                                                          "CAlarmSession",
                                                          "CVoiceTalkSession",
                                                          "CBaseSession",
                                                          "CVoiceCastSession",
                                                          "CPassiveDecodeSession",
                                                          "CEmailTestSession",
                                                          "CBackupSession",
                                                          "CInquestUploadSession",
                                                          "CExpandSession",
                                                          "CFastConfigSession",
                                                          "CNetworkFlowSession",
                                                          "CCmsSession",
                                                          "CLongCfgSession",
                                                          "CAlarmUpgradeSession",
                                                          "CPicUploadSession",
                                                          "CAudioUploadDownloadSession",
                                                          "CFaceSearchSession",
                                                          "CDVCSUpgradeSession",
                                                          "CDownloadSession",
                                                          "CT1TestSession"};

constinit std::atomic<uint32_t> g_listeningServers = 0;

std::deque<SessionTable>& Tables() {
    static auto& tables = *[] {
        auto made = std::make_unique<std::deque<SessionTable>>();
        for (int id = 0; id < kModuleCount; ++id)
            made->emplace_back(ModuleId{id}, kSessionClassNames[id]);
        return made.release();
    }();
    return tables;
}

}  // namespace

SessionTable& SessionTable::Of(ModuleId module) {
    return Tables()[static_cast<size_t>(module)];
}

void ForceCloseModules(int32_t userId) {
    const LastErrorKeeper keeper;
    for (SessionTable& table : Tables())
        table.ForceCloseUserSessions(userId);
}

void CloseAllModules() {
    ForceCloseModules(kAllUsers);
    JoinClosers();
}

uint32_t GetModuleCounter(ModuleId module) {
    return static_cast<uint32_t>(SessionTable::Of(module).Running(kAllUsers).size());
}

uint32_t CountUserSessions(int32_t userId) {
    size_t count = 0;
    for (const SessionTable& table : Tables())
        count += table.Running(userId).size();
    return static_cast<uint32_t>(count);
}

void IncListenCounter() {
    ++g_listeningServers;
}

void DecListenCounter() {
    --g_listeningServers;
}

uint32_t GetListenCounter() {
    return g_listeningServers;
}

}  // namespace quorvex
