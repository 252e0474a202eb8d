#include <quorvex/sdk.h>

#include "base/sdklog/LogModule.h"
#include "export/ExportFrame.h"

using namespace quorvex;

namespace {

void SetLevelIfValid(uint32_t level) {
    if (level >= ZAFO_LOG_ERROR && level <= ZAFO_LOG_INFO)
        GetLogModule().SetLogLevel(static_cast<LogLevel>(level));
}

void Switch(LogTarget target, bool on) {
    if (on) {
        GetLogModule().EnableLogTarget(target);
    } else {
        GetLogModule().DisableLogTarget(target);
    }
}

}  // namespace

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetLogPrint(ZAFO_BOOL bEnable) {
    return LibraryCall([&] { Switch(LogTarget::Debugger, bEnable); });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetLogPrintAction(uint32_t dwLevel, uint32_t dwTarget, ZAFO_BOOL bEnable,
                                               uint32_t, uint32_t) {
    return LibraryCall([&] {
        SetLevelIfValid(dwLevel);
        if (dwTarget == ZAFO_LOG_TARGET_CONSOLE) Switch(LogTarget::Console, bEnable);
        if (dwTarget == ZAFO_LOG_TARGET_DEBUGGER) Switch(LogTarget::Debugger, bEnable);
    });
}

ZAFO_BOOL ZAFO_CALL ZAFO_DVR_SetLogToFile(uint32_t dwLevel, const char* sFolder, ZAFO_BOOL bAutoDelete) {
    return LibraryCall([&]() -> bool {
        const bool on = dwLevel != ZAFO_LOG_OFF;
        if (on && !GetLogModule().EnableLogFile(sFolder, bAutoDelete)) return Failure();
        if (!on) GetLogModule().DisableLogTarget(LogTarget::File);
        SetLevelIfValid(dwLevel);
        Switch(LogTarget::Debugger, on);
        return true;
    });
}
