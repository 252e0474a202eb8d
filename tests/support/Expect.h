// Checks on a call's result and the last error that it left.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>

// The call gives FALSE (or false, or nothing) and leaves this error.
#define EXPECT_FAILS(call, error) EXPECT_TRUE(::quorvex::test::FailedWith(!(call), error))
// The call gives -1 in place of a handle and leaves this error.
#define EXPECT_NO_HANDLE(call, error) EXPECT_TRUE(::quorvex::test::FailedWith((call) == -1, error))
// The call gives TRUE. If not, the message names the error.
#define EXPECT_OK(call) EXPECT_TRUE(::quorvex::test::Succeeded(!!(call)))
#define ASSERT_OK(call) ASSERT_TRUE(::quorvex::test::Succeeded(!!(call)))

namespace quorvex::test {

testing::AssertionResult FailedWith(bool failed, uint32_t error);
testing::AssertionResult Succeeded(bool succeeded);

// Passes a handle on, or ends the test with the error: const int32_t view = Valid(ZAFO_DVR_RealPlay(...)).
int32_t Valid(int32_t handle);

}  // namespace quorvex::test
