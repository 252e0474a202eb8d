#include <quorvex/alarm.h>

#include "base/sdklog/SdkLog.h"
#include "export/ExportFrame.h"
#include "module/alarm/AlarmSession.h"

using namespace quorvex;

namespace {

int32_t SetupAlarmChanCommon(int32_t userId, std::optional<LinkCommand> command,
                             const ZAFO_DVR_ARMING_PARAM* param) {
    return DeviceCall(userId, [&](Device& device) {
        const auto handle = StartSession<CAlarmEngine>(device, command, param);
        if (handle) LogInfo("Setup alarm chan %d in user %d succ!", *handle, userId);
        return handle;
    });
}

}  // namespace

int32_t ZAFO_CALL ZAFO_DVR_SetupAlarmChan(int32_t lUserID) {
    return SetupAlarmChanCommon(lUserID, kCommandArm, nullptr);
}

int32_t ZAFO_CALL ZAFO_DVR_SetupAlarmChan_V30(int32_t lUserID) {
    return SetupAlarmChanCommon(lUserID, std::nullopt, nullptr);
}

int32_t ZAFO_CALL ZAFO_DVR_SetupAlarmChan_V41(int32_t lUserID, const ZAFO_DVR_ARMING_PARAM* pParam) {
    return SetupAlarmChanCommon(lUserID, std::nullopt, pParam);
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CloseAlarmChan_V30(int32_t lAlarmHandle) {
    return LibraryCall([&] {
        const bool closed = CAlarmEngine::Stop(lAlarmHandle);
        if (closed) LogInfo("Close alarm chan %d!", lAlarmHandle);
        return closed;
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_CloseAlarmChan(int32_t lAlarmHandle) {
    return ZAFO_DVR_CloseAlarmChan_V30(lAlarmHandle);
}
