#include "export/ExportFrame.h"

#include <exception>
#include <new>

#include "base/sdklog/SdkLog.h"

namespace quorvex::frame {

void ReportException() noexcept {
    try {
        throw;
    } catch (const std::bad_alloc&) {
        LogError("out of memory in an exported call");
        SetLastError(ZAFO_ERR_OUT_OF_RESOURCES);
        return;
    } catch (const std::exception& exception) {
        LogError("exception in an exported call: %s", exception.what());
    } catch (...) {
        LogError("unknown exception in an exported call");
    }
    SetLastError(ZAFO_ERR_INTERNAL);
}

}  // namespace quorvex::frame
