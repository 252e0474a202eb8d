// The export frame's check that a failure leaves an error, which aborts, so it runs where death tests do.
#include "export/ExportFrame.h"
#include "support/LibraryTest.h"

namespace quorvex::test {
namespace {

using ExportFrame = LibraryTest;

// Only a failure whose rule sets no error of its own may leave none.
TEST_F(ExportFrame, AFailureWithoutAnErrorIsCaughtInBuildsWithAssertions) {
    if constexpr (!frame::kCheckFailures) GTEST_SKIP() << "assertions are off";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    SetLastError(ZAFO_ERR_NONE);
    EXPECT_FALSE(LibraryCall([]() -> bool { return FailWithoutNewError(NoNewError::HandleBeingClosed); }));
    EXPECT_EQ(LastError(), ZAFO_ERR_NONE);
    EXPECT_DEATH(LibraryCall([] { return false; }), "failed without an error");
    EXPECT_DEATH(LibraryCallKeepingPriorError([] { return false; }), "failed without an error");
}

}  // namespace
}  // namespace quorvex::test
