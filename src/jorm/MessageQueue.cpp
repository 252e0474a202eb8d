#include "jorm/MessageQueue.h"

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>

#include "jorm/Wait.h"

namespace quorvex {
namespace {

constexpr size_t kMaxQueues = 100;

struct Queue {
    void Close() {
        const std::lock_guard lock(mutex);
        closed = true;
        changed.notify_all();
    }

    std::mutex mutex;
    std::condition_variable changed;
    std::multimap<int32_t, QueuedMessage, std::greater<>> messages;
    bool closed = false;
};

struct QueueTable {
    std::mutex mutex;
    std::map<JORM_HANDLE, std::shared_ptr<Queue>> queues;
};

QueueTable& Table() {
    static auto* const table = new QueueTable;
    return *table;
}

std::shared_ptr<Queue> Find(JORM_HANDLE handle) {
    const std::lock_guard lock(Table().mutex);
    const auto found = Table().queues.find(handle);
    return found == Table().queues.end() ? nullptr : found->second;
}

}  // namespace

JORM_HANDLE JORM_MsgQ_Create() {
    const std::lock_guard lock(Table().mutex);
    if (Table().queues.size() >= kMaxQueues) return nullptr;
    const auto queue = std::make_shared<Queue>();
    Table().queues.emplace(queue.get(), queue);
    return queue.get();
}

bool JORM_MsgQ_Destroy(JORM_HANDLE queue) {
    const std::lock_guard lock(Table().mutex);
    const auto node = Table().queues.extract(queue);
    if (node) node.mapped()->Close();
    return !node.empty();
}

bool JORM_MsgQ_Send(JORM_HANDLE queue, QueuedMessage message) {
    const auto found = Find(queue);
    if (!found || message.data.size() > kMaxQueuedMessageSize) return false;
    const int32_t priority = message.priority;
    const std::lock_guard lock(found->mutex);
    found->messages.emplace(priority, std::move(message));
    found->changed.notify_one();
    return true;
}

std::optional<QueuedMessage> JORM_MsgQ_Recv(JORM_HANDLE queue, size_t capacity, uint32_t timeoutMs) {
    const auto found = Find(queue);
    if (!found) return std::nullopt;
    std::unique_lock lock(found->mutex);
    const auto ready = [&] { return found->closed || !found->messages.empty(); };
    if (!WaitOn(found->changed, lock, timeoutMs, ready) || found->closed) return std::nullopt;
    const auto first = found->messages.extract(found->messages.begin());
    if (first.mapped().data.size() > capacity) return std::nullopt;
    return std::move(first.mapped());
}

void DestroyAllMessageQueues() {
    const std::lock_guard lock(Table().mutex);
    for (const auto& entry : Table().queues) {
        entry.second->Close();
    }
    Table().queues.clear();
}

}  // namespace quorvex
