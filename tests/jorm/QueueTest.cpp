/*
 * Checks the order, limits and wake-ups of three queues: message queues reached by handle, a
 * blocking queue of pointers and a growing ring. Tests with a second thread rely on a waiting
 * receiver being woken by a send or by the destruction of its queue.
 */
#include <gtest/gtest.h>

#include "jorm/BlockQueue.h"
#include "jorm/MessageQueue.h"
#include "jorm/RingQueue.h"
#include "jorm/Thread.h"

namespace quorvex::test {
namespace {

class MessageQueue : public testing::Test {
protected:
    // Message queues outlive the handles to them, and their number is limited, so leftovers would
    // make later tests fail.
    ~MessageQueue() override { DestroyAllMessageQueues(); }

    JORM_HANDLE queue = JORM_MsgQ_Create();
};

TEST_F(MessageQueue, DeliversByPriorityThenAge) {
    // Priorities 1, 5, -2 and 5 give 20 and 40 first, in the order sent, then 10, then 30.
    for (const QueuedMessage& message : {QueuedMessage{10, 1}, {20, 5}, {30, -2}, {40, 5}}) {
        ASSERT_TRUE(JORM_MsgQ_Send(queue, message));
    }
    for (const int32_t type : {20, 40, 10, 30}) {
        EXPECT_EQ(JORM_MsgQ_Recv(queue, 0, 0).value().type, type);
    }
    EXPECT_FALSE(JORM_MsgQ_Recv(queue, 0, 0));
}

TEST_F(MessageQueue, HasLimits) {
    const std::vector<uint8_t> largest(8096, 7);
    EXPECT_FALSE(JORM_MsgQ_Send(queue, {.data = std::vector<uint8_t>(8097)}));
    EXPECT_TRUE(JORM_MsgQ_Send(queue, {.type = 1, .data = largest}));
    EXPECT_TRUE(JORM_MsgQ_Send(queue, {.type = 2, .data = largest}));
    // A message longer than the receiver accepts is taken off and lost, which is why the next
    // receive yields type 2.
    EXPECT_FALSE(JORM_MsgQ_Recv(queue, 8095, 0));
    const QueuedMessage second = JORM_MsgQ_Recv(queue, 8096, 0).value();
    EXPECT_EQ(second.type, 2);
    EXPECT_EQ(second.data, largest);

    // The fixture already made one, so 99 more reach the limit of 100.
    for (int i = 1; i < 100; ++i) {
        EXPECT_NE(JORM_MsgQ_Create(), nullptr);
    }
    EXPECT_EQ(JORM_MsgQ_Create(), nullptr);
    EXPECT_TRUE(JORM_MsgQ_Destroy(queue));
    EXPECT_NE(JORM_MsgQ_Create(), nullptr);
}

TEST_F(MessageQueue, AWaitingReceiverHoldsUpNeitherSendingNorDestruction) {
    const JORM_HANDLE replies = JORM_MsgQ_Create();
    Thread echo;
    echo.Start([&] {
        // Ends when the queue is destroyed, since the receive then returns nothing.
        while (const auto message = JORM_MsgQ_Recv(queue, 0, kWaitForever)) {
            JORM_MsgQ_Send(replies, *message);
        }
    });
    for (int32_t type = 0; type < 50; ++type) {
        JORM_MsgQ_Send(queue, {type});
        EXPECT_EQ(JORM_MsgQ_Recv(replies, 0, kWaitForever).value().type, type);
    }
    EXPECT_TRUE(JORM_MsgQ_Destroy(queue));
}

TEST(BlockQueue, PassesItemsInOrderAndForgetsClearedOnes) {
    JORM_BlockQueue queue;
    int items[2];
    // Null is what Pop returns when its wait runs out, so it cannot be an item.
    EXPECT_FALSE(queue.Push(nullptr));
    queue.Push(&items[1]);
    queue.Clear();
    EXPECT_EQ(queue.Pop(1), nullptr);

    Thread producer;
    producer.Start([&] { EXPECT_TRUE(queue.Push(&items[0]) && queue.Push(&items[1])); });
    EXPECT_EQ(queue.Pop(kWaitForever), &items[0]);
    EXPECT_EQ(queue.Pop(kWaitForever), &items[1]);
}

// Growth while the items wrap round the end of the memory keeps their order, and so does starting again
// at the first places once it is empty.
TEST(RingQueue, KeepsTheOrderAcrossWrapsAndGrowth) {
    RingQueue<std::unique_ptr<int>> queue;
    int next = 0;
    int expected = 0;
    for (const int burst : {40, 50, 100, 300, 7}) {
        for (int i = 0; i < burst; ++i) {
            queue.push_back(std::make_unique<int>(next++));
        }
        // Leaves a remainder, so the next burst starts part way through the memory: 40 shrinks to
        // 13, 63 to 16, 116 to 33, 333 to 100 and 107 to 2.
        while (queue.size() > static_cast<size_t>(burst / 3)) {
            ASSERT_EQ(*queue.TakeFront(), expected++);
        }
    }
    while (!queue.empty()) {
        ASSERT_EQ(*queue.TakeFront(), expected++);
    }
    queue.push_back(std::make_unique<int>(next));
    EXPECT_EQ(*queue.TakeFront(), next);
}

}  // namespace
}  // namespace quorvex::test
