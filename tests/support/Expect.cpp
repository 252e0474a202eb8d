#include "support/Expect.h"

#include <stdexcept>

#include "base/error/LastError.h"

namespace quorvex::test {

testing::AssertionResult FailedWith(bool failed, uint32_t error) {
    const uint32_t actual = LastError();
    if (failed && actual == error) return testing::AssertionSuccess();
    return testing::AssertionFailure() << (failed ? "it failed" : "it did not fail") << " and left error "
                                       << actual << "; expected a failure with error " << error;
}

testing::AssertionResult Succeeded(bool succeeded) {
    const uint32_t error = LastError();
    return succeeded ? testing::AssertionSuccess() : testing::AssertionFailure() << "error " << error;
}

int32_t Valid(int32_t handle) {
    if (handle < 0) throw std::runtime_error("no handle: error " + std::to_string(LastError()));
    return handle;
}

}  // namespace quorvex::test
