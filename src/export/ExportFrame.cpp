#include "export/ExportFrame.h"

#include <cstdio>
#include <cstdlib>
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

FailureCheck::FailureCheck(std::source_location where)
    : m_where(where), m_outer(ExchangeNoNewError(NoNewError::Unmarked)) {}

FailureCheck::~FailureCheck() {
    ExchangeNoNewError(m_outer);
}

void FailureCheck::Failed() const {
    if (LastError() != ZAFO_ERR_NONE || ExchangeNoNewError(NoNewError::Unmarked) != NoNewError::Unmarked)
        return;
    std::fprintf(stderr, "%s:%u: %s failed without an error\n", m_where.file_name(),
                 static_cast<unsigned>(m_where.line()), m_where.function_name());
    std::abort();
}

}  // namespace quorvex::frame
