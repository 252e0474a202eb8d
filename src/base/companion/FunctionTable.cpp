/*
 * Logs a change in a library's hold count: a rise as a load, anything else as an unload, at Debug
 * level when the count reaches zero.
 */
#include "base/companion/FunctionTable.h"

#include "base/sdklog/SdkLog.h"

namespace quorvex {

void LogHoldChange(const char* wrapper, const char* library, size_t before, size_t after) {
    if (after > before) {
        LogInfo("%s::Load%s %s, m_iInitCount = %zu", wrapper, library,
                before ? "Lib Already Load" : "Load Succ", after);
    } else {
        WriteSdkLog(after ? LogLevel::Info : LogLevel::Debug, "%s::Unload%s, m_iInitCount = %zu", wrapper,
                    library, after);
    }
}

}  // namespace quorvex
