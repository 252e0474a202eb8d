#include "export/ExportFrame.h"

#include <exception>

#include "base/sdklog/SdkLog.h"

namespace quorvex::frame {

void ReportException() noexcept {
    try {
        throw;
    } catch (const std::exception& exception) {
        LogError("exception in an exported call: %s", exception.what());
    } catch (...) {
        LogError("unknown exception in an exported call");
    }
    SetLastError(ZAFO_ERR_INTERNAL);
}

}  // namespace quorvex::frame
