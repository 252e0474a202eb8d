// When a waiter waits for more readiness after a few events: only for sources that none of the last such
// waits brought, and ever more rarely while the waits bring nothing new.
#include <gtest/gtest.h>
#include <sys/epoll.h>

#include <chrono>
#include <vector>

#include "jorm/posix/BatchWait.h"

namespace quorvex::test {
namespace {

using os::BatchWait;
using std::chrono::microseconds;

std::vector<epoll_event> From(std::initializer_list<int> descriptors) {
    std::vector<epoll_event> events;
    for (const int descriptor : descriptors) {
        epoll_event& event = events.emplace_back(epoll_event{.events = EPOLLIN, .data = {}});
        event.data.fd = descriptor;
    }
    return events;
}

TEST(BatchWaitTest, OnlyAFewEventsAfterAShortBlockAreWorthABatch) {
    if (BatchWait::kTime.count() == 0) GTEST_SKIP() << "built without a batch wait";
    const microseconds shorter = BatchWait::kTime / 2;
    struct Case {
        int count;
        microseconds blocked;
        bool few;
    } const cases[] = {{0, shorter, false}, {-1, shorter, false}, {1, shorter, true},
                       {7, shorter, true},  {8, shorter, false},  {1, BatchWait::kTime, false}};
    for (const Case& c : cases) {
        EXPECT_EQ(BatchWait::Few(c.count, c.blocked), c.few)
            << c.count << " events after " << c.blocked.count();
    }
}

TEST(BatchWaitTest, ASourceThatKeepsComingStartsNoBatch) {
    BatchWait rule;
    const std::vector<epoll_event> stream = From({5});
    EXPECT_TRUE(rule.Worthwhile(stream));
    // The batch brought another source, so the wait paid.
    rule.Brought(stream, From({6}));
    EXPECT_FALSE(rule.Worthwhile(stream));
    // A source seen only in a batch is still new.
    const std::vector<epoll_event> two = From({6, 5});
    EXPECT_TRUE(rule.Worthwhile(two));
    rule.Brought(two, From({7}));
    EXPECT_FALSE(rule.Worthwhile(From({5, 6})));
    EXPECT_TRUE(rule.Worthwhile(From({5, 7})));
}

TEST(BatchWaitTest, WaitsInVainSkipTwiceAsManyEachTime) {
    BatchWait rule;
    int source = 100;
    // The skips after each wait in vain: 1, 3, 7, ...; sources always new, so only the skips refuse.
    for (const int skips : {1, 3, 7, 15}) {
        const std::vector<epoll_event> first = From({source++});
        ASSERT_TRUE(rule.Worthwhile(first));
        rule.Brought(first, From({}));
        for (int i = 0; i < skips; ++i) {
            EXPECT_FALSE(rule.Worthwhile(From({source++}))) << "skip " << i << " of " << skips;
        }
    }
    // A wait that pays ends the skipping.
    const std::vector<epoll_event> first = From({source++});
    ASSERT_TRUE(rule.Worthwhile(first));
    rule.Brought(first, From({source++}));
    EXPECT_TRUE(rule.Worthwhile(From({source++})));
}

}  // namespace
}  // namespace quorvex::test
