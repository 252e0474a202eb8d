// The completion port. An operation is first tried by the thread that starts it; what would block waits for
// readiness, which one worker at a time takes from epoll, and the thread that receives a block delivers it.
#include <sys/epoll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include "jorm/Socket.h"
#include "jorm/posix/IoChannel.h"
#include "jorm/posix/Posix.h"

namespace quorvex::os {
namespace {

// The bound descriptors of all ports: starting an operation and closing name only the descriptor. The
// channels stand in a row by descriptor, which the system keeps small, so that finding one on each
// readiness and each start costs one slot rather than a hash node.
class ChannelTable {
public:
    static ChannelTable& Instance() {
        static auto* const table = new ChannelTable;
        return *table;
    }

    bool Add(int descriptor, const std::shared_ptr<IoChannel>& channel) {
        if (descriptor < 0) return false;
        const auto slot = static_cast<size_t>(descriptor);
        const std::lock_guard lock(m_mutex);
        if (slot >= m_channels.size()) m_channels.resize(std::max(slot + 1, 2 * m_channels.size()));
        if (m_channels[slot]) return false;
        m_channels[slot] = channel;
        m_bound.fetch_add(1, std::memory_order_relaxed);
        return true;
    }

    std::shared_ptr<IoChannel> Find(int descriptor) {
        const auto slot = static_cast<size_t>(descriptor);
        const std::lock_guard lock(m_mutex);
        return slot < m_channels.size() ? m_channels[slot] : nullptr;
    }

    void Close(int descriptor) {
        // Every socket's close asks, and most were never bound. One that was has been counted before its
        // owner closes it; a count of none that a port's destruction left comes after its last use of the
        // descriptor, which must not be closed before.
        if (m_bound.load(std::memory_order_acquire) == 0) return;
        const auto slot = static_cast<size_t>(descriptor);
        // Outlives the lock: the last channel of a destroyed port takes the queued callbacks with it.
        std::shared_ptr<IoChannel> channel;
        if (const std::lock_guard lock(m_mutex); slot < m_channels.size()) {
            channel = std::exchange(m_channels[slot], nullptr);
            if (channel) m_bound.fetch_sub(1, std::memory_order_release);
        }
        if (channel) channel->Close();
    }

    // Closes under the lock, so that no descriptor is closed and reused while its channel still works.
    void CloseAllOf(const CompletionQueue& queue) {
        const std::lock_guard lock(m_mutex);
        for (std::shared_ptr<IoChannel>& channel : m_channels) {
            if (!channel || !channel->BelongsTo(queue)) continue;
            channel->Close();
            channel = nullptr;
            m_bound.fetch_sub(1, std::memory_order_release);
        }
    }

private:
    std::mutex m_mutex;
    std::vector<std::shared_ptr<IoChannel>> m_channels;
    std::atomic<size_t> m_bound = 0;  // channels in the row, changed under the lock
};

class EpollPort final : public CompletionPort {
public:
    ~EpollPort() override { ChannelTable::Instance().CloseAllOf(*m_queue); }

    bool IsUsable() const { return m_queue->IsUsable(); }

    bool Bind(JORM_SOCKET handle) override {
        const int descriptor = Descriptor(handle);
        struct stat status {};
        if (fstat(descriptor, &status) != 0) return false;
        const bool isSocket = S_ISSOCK(status.st_mode);
        ChannelTable& table = ChannelTable::Instance();
        if (!table.Add(descriptor, std::make_shared<IoChannel>(descriptor, isSocket, m_queue))) return false;
        if (!isSocket) return true;
        if (JORM_SetNonBlock(handle, true) && Watch(descriptor, kWatchedEvents)) return true;
        table.Close(descriptor);
        return false;
    }

    bool Post(IoOperation operation) override {
        m_queue->Push({std::move(operation), {}});
        return true;
    }

    IoOperation Wait() override {
        auto [operation, file] = m_queue->Pop(OnReady);
        if (operation.kind == IoOperation::Kind::ReadFile || operation.kind == IoOperation::Kind::WriteFile) {
            operation.error = ECANCELED;
            if (const auto channel = file.lock()) channel->TransferFile(operation);
        }
        return std::move(operation);
    }

private:
    bool Watch(int descriptor, uint32_t events) {
        epoll_event event{.events = events, .data = {}};
        event.data.fd = descriptor;
        return epoll_ctl(m_queue->Epoll(), EPOLL_CTL_ADD, descriptor, &event) == 0;
    }

    // A late event for a number that has been reused only costs its new channel one attempt.
    static void OnReady(int descriptor, uint32_t events) {
        if (const auto channel = ChannelTable::Instance().Find(descriptor)) channel->OnReady(events);
    }

    const std::shared_ptr<CompletionQueue> m_queue = std::make_shared<CompletionQueue>();
};

}  // namespace

std::shared_ptr<CompletionPort> CreateCompletionPort(uint32_t /*concurrency*/) {
    auto port = std::make_shared<EpollPort>();
    return port->IsUsable() ? port : nullptr;
}

bool StartIo(IoOperation operation) {
    const auto channel = ChannelTable::Instance().Find(Descriptor(operation.handle));
    if (channel) return channel->Start(operation);
    errno = EBADF;
    return false;
}

bool CloseDescriptor(intptr_t handle) {
    ChannelTable::Instance().Close(Descriptor(handle));
    WithdrawPreparedSocket(Descriptor(handle));
    // The descriptor is gone even after EINTR, so it is never closed again.
    return close(Descriptor(handle)) == 0 || errno == EINTR;
}

}  // namespace quorvex::os
