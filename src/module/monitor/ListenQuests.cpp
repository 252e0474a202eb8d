#include "module/monitor/ListenQuests.h"

#include "base/sdklog/SdkLog.h"
#include "module/cms/DeviceLogon.h"
#include "module/cms/SessionQuests.h"

namespace quorvex {
namespace {

struct Route {
    uint32_t command;
    void (*handler)(Quest& quest);
    bool echoesFlags = true;  // the reply keeps the bits of the request's byte 7
};

constexpr Route kRoutes[] = {
    {0x10000, ProcessDeviceLogonQuest},
    {0x10010, ProcessDeviceLogonQuest},
    {0x30000, ProcessPreviewQuest},
    {0x30001, ProcessPreviewQuest},
    {0x30100, ProcessFileSearchQuest},
    {0x90413, ProcessFileSearchQuest},
    {0x111040, ProcessFileSearchQuest},
    {0x30101, ProcessPlayBackQuest},
    {0x30102, ProcessPlayBackQuest},
    {0x30400, ProcessAlarmSetupQuest, false},
    {0x111020, ProcessAlarmSetupQuest, false},
    {0x30500, ProcessVoiceQuest},
    {0x111030, ProcessVoiceQuest},
    {0x30600, ProcessSerialQuest, false},
    {0x30b00, ProcessUpgradeQuest, false},
    {0x30c00, ProcessFormatQuest},
    {0x30e00, ProcessLogSearchQuest, false},
    {0x111000, ProcessLogSearchQuest, false},
    {0x111001, ProcessLogSearchQuest, false},
    {0x111002, ProcessLogSearchQuest, false},
    {0x111003, ProcessLogSearchQuest, false},
    {0x1118a5, ProcessLongCfgQuest},
    {0x11601e, ProcessLongCfgQuest},
    {0x1119d0, ProcessPicViewQuest, false},
};

}  // namespace

void DispatchListenQuest(ListenMessage& request) {
    const uint32_t command = PushFrame(request.data).Command();
    for (const Route& route : kRoutes) {
        if (route.command != command) continue;
        Quest quest(request.data, request.socket, route.echoesFlags);
        return route.handler(quest);
    }
    LogDebug("Ignored request %#x from %s", command, JORM_GetAddrString(request.peer).c_str());
}

}  // namespace quorvex
