// Queues of prioritised messages, for any number of senders and receivers. At most 100 exist at a time.
#pragma once

#include <optional>
#include <vector>

#include "jorm/Types.h"

namespace quorvex {

inline constexpr size_t kMaxQueuedMessageSize = 8096;

struct QueuedMessage {
    int32_t type = 0;
    int32_t priority = 0;
    std::vector<uint8_t> data;
};

// Null when no queue is free.
JORM_HANDLE JORM_MsgQ_Create();
// Drops the messages, and fails the receivers that wait.
bool JORM_MsgQ_Destroy(JORM_HANDLE queue);
// Higher priorities come first; equal ones keep their order.
bool JORM_MsgQ_Send(JORM_HANDLE queue, QueuedMessage message);
// A message with more data than the capacity is taken, dropped and reported as a failure.
std::optional<QueuedMessage> JORM_MsgQ_Recv(JORM_HANDLE queue, size_t capacity, uint32_t timeoutMs);

void DestroyAllMessageQueues();

}  // namespace quorvex
