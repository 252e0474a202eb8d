#include "jorm/CompletionCallback.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace quorvex::test {
namespace {

using Outcome = std::pair<uint32_t, uint32_t>;  // error, bytes

// A capture that owns a shared pointer, so its copies and releases show in the count, with padding that
// makes it fit in place or not.
template <size_t kPadding>
struct Capture {
    std::shared_ptr<Outcome> seen;
    std::array<char, kPadding> padding{};

    void operator()(uint32_t error, uint32_t bytes) const { *seen = {error, bytes}; }
};

template <typename Kind>
class CompletionCallbackOf : public ::testing::Test {};

// Small enough to be kept in place, and too large for it.
using Captures = ::testing::Types<Capture<8>, Capture<64>>;
TYPED_TEST_SUITE(CompletionCallbackOf, Captures);

TYPED_TEST(CompletionCallbackOf, MovesCallsAndReleasesItsCaptureOnce) {
    const auto seen = std::make_shared<Outcome>();
    {
        CompletionCallback callback(TypeParam{seen});
        EXPECT_EQ(seen.use_count(), 2);

        CompletionCallback moved(std::move(callback));
        EXPECT_FALSE(callback);  // NOLINT(bugprone-use-after-move): a moved-from callback is empty
        ASSERT_TRUE(moved);
        EXPECT_EQ(seen.use_count(), 2);

        CompletionCallback assigned;
        assigned = std::move(moved);
        assigned(7, 42);
        EXPECT_EQ(*seen, Outcome(7, 42));
        EXPECT_EQ(seen.use_count(), 2);

        // Assigning over a callback releases what it held.
        assigned = CompletionCallback(TypeParam{std::make_shared<Outcome>()});
        EXPECT_EQ(seen.use_count(), 1);
    }
    EXPECT_EQ(seen.use_count(), 1);
}

TEST(CompletionCallback, AnEmptyOneIsFalse) {
    EXPECT_FALSE(CompletionCallback());
    EXPECT_FALSE(CompletionCallback(nullptr));
    EXPECT_TRUE(CompletionCallback([](uint32_t, uint32_t) {}));
}

}  // namespace
}  // namespace quorvex::test
