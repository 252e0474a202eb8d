#include "support/TurnOrder.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>
#include <vector>

namespace quorvex::bench {
namespace {

// Over one cycle, every side goes first equally often and follows every other side equally often, within a
// round; with four sides, one rotated cycle had each follow only two of the others.
TEST(TurnOrderTest, EverySideGoesFirstAndFollowsEveryOtherEquallyOften) {
    for (size_t count = 1; count <= 7; ++count) {
        SCOPED_TRACE(count);
        std::map<size_t, size_t> firsts;
        std::map<std::pair<size_t, size_t>, size_t> follows;
        for (size_t round = 0; round < TurnCycle(count); ++round) {
            std::vector<size_t> order;
            for (size_t turn = 0; turn < count; ++turn) {
                order.push_back(TurnOf(round, turn, count));
            }
            EXPECT_EQ(std::set(order.begin(), order.end()).size(), count) << "round " << round;
            ++firsts[order.front()];
            for (size_t turn = 1; turn < count; ++turn) {
                ++follows[{order[turn - 1], order[turn]}];
            }
        }
        EXPECT_EQ(firsts.size(), count);
        for (const auto& [side, times] : firsts) {
            EXPECT_EQ(times, TurnCycle(count) / count) << "side " << side;
        }
        EXPECT_EQ(follows.size(), count * (count - 1));
        for (const auto& [pair, times] : follows) {
            EXPECT_EQ(times, follows.begin()->second) << pair.first << " before " << pair.second;
        }
    }
}

}  // namespace
}  // namespace quorvex::bench
