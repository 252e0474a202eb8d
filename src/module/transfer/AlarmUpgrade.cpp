#include "module/transfer/AlarmUpgrade.h"

#include "base/sdklog/SdkLog.h"
#include "base/session/CommandRunner.h"
#include "jorm/Period.h"

namespace quorvex {
namespace {

constexpr uint32_t kCommandAlarmHostProbe = 0x11124c;
constexpr uint32_t kCommandAlarmHostUpgrade = 0x11124d;
constexpr uint32_t kHeadSize = 40;  // of the file; it goes with the request
constexpr auto kPauseAfterProbe = 4s;
constexpr OpenRules kOpenRules{.connectWaitMs = 10000, .replyWaitMs = 15000};

}  // namespace

bool IsAlarmHost(const Device& device) {
    return SimpleCommandToDvr(device, kCommandAlarmHostProbe);
}

bool CAlarmUpgradeSession::Start(const std::string& path) {
    std::optional<UploadSource> file = OpenFirmware(path);
    if (!file) return Failure();
    if (file->Length() < kHeadSize) return Fail(ZAFO_ERR_FILE_FORMAT);
    uint8_t head[kHeadSize];
    if (!file->Read(0, head)) {
        LogError("[%d] Read file failed! [syserr:%d]", Handle(), JORM_GetLastError());
        return Failure();
    }

    const Buffer request = ByteWriter().U32(file->Length()).Append(head).Take();
    SendPlan plan = SendPlan::InLockStep();
    plan.offset = kHeadSize;
    return Pause(Period(kPauseAfterProbe)) && m_link.Open(kCommandAlarmHostUpgrade, request, kOpenRules) &&
           Transfer(std::move(*file), std::move(plan));
}

}  // namespace quorvex
