#include "base/protocol/ListenBudget.h"

#include <gtest/gtest.h>

namespace quorvex::test {
namespace {

TEST(ListenBudget, TheCapIsTheSmallerOfTenThousandAndTheShareOfTheLimit) {
    struct Case {
        std::optional<uint64_t> limit;
        uint32_t share;
        size_t cap;
    };
    const Case cases[] = {
        {std::nullopt, 0, 10000},                                        // no limit of the process's own
        {1024, 0, 512},                                                  // the default share
        {1024, 25, 256},          {1024, 100, 1024}, {1024, 250, 1024},  // no more than the whole
        {1000000, 50, 10000},     {1, 50, 1},                            // always room for one
    };
    for (const Case& test : cases) {
        EXPECT_EQ(UnreadConnectionCap(test.limit, test.share), test.cap)
            << test.limit.value_or(0) << " descriptors, share " << test.share;
    }
}

}  // namespace
}  // namespace quorvex::test
