// The completion port. An operation is first tried by the thread that starts it; what would block waits for
// readiness, which one worker at a time takes from epoll, and the thread that receives a block delivers it.
#include <sys/epoll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

#include "jorm/Socket.h"
#include "jorm/Thread.h"
#include "jorm/posix/ChannelTable.h"
#include "jorm/posix/IoChannel.h"
#include "jorm/posix/Posix.h"

namespace quorvex::os {
namespace {

class EpollPort final : public CompletionPort {
public:
    // What is left may be closed channels' receives, whose ends let go of them, and they hold the queue.
    ~EpollPort() override {
        ChannelTable::Instance().CloseAllOf(*m_queue);
        m_queue->DropAll();
    }

    bool IsUsable() const { return m_queue->IsUsable(); }

    bool Bind(JORM_SOCKET handle) override {
        const int descriptor = Descriptor(handle);
        struct stat status {};
        if (fstat(descriptor, &status) != 0) return false;
        const bool isSocket = S_ISSOCK(status.st_mode);
        ChannelTable& table = ChannelTable::Instance();
        const auto channel =
            std::make_shared<IoChannel>(descriptor, isSocket, m_queue, table.LockOf(descriptor));
        const ChannelTable::Source source = table.Add(descriptor, channel);
        if (source == 0) return false;
        if (!isSocket) return true;
        if (JORM_SetNonBlock(handle, true) && Watch(descriptor, source)) return true;
        table.Close(descriptor);
        return false;
    }

    bool Post(IoOperation operation) override {
        m_queue->Push(operation);
        return true;
    }

    // A continual receive's completion is run while the queue is popped, where its channel is: it needs no
    // operation to carry it.
    IoOperation Wait() override {
        IoOperation operation;
        std::weak_ptr<IoChannel> file;
        IoChannel* continual = nullptr;
        m_queue->PopOperation(OnReady, {operation, file, continual}, ReportFailure);
        if (operation.kind == IoOperation::Kind::ReadFile || operation.kind == IoOperation::Kind::WriteFile) {
            operation.error = ECANCELED;
            if (const auto channel = file.lock()) channel->TransferFile(operation);
        }
        return operation;
    }

private:
    bool Watch(int descriptor, ChannelTable::Source source) {
        epoll_event event{.events = kWatchedEvents, .data = {.u64 = source}};
        return epoll_ctl(m_queue->Epoll(), EPOLL_CTL_ADD, descriptor, &event) == 0;
    }

    // What a continual receiver threw, reported or let through as every callback's.
    static void ReportFailure() {
        RunGuarded([] { throw; });
    }

    // A late event for a number that has been reused only costs its new channel one attempt.
    static void OnReady(uint64_t source, uint32_t events) { ChannelTable::OnReady(source, events); }

    const std::shared_ptr<CompletionQueue> m_queue = std::make_shared<CompletionQueue>();
};

}  // namespace

std::shared_ptr<CompletionPort> CreateCompletionPort(uint32_t /*concurrency*/) {
    auto port = std::make_shared<EpollPort>();
    return port->IsUsable() ? port : nullptr;
}

bool StartIo(IoOperation&& operation) {
    const auto channel = ChannelTable::Instance().Find(Descriptor(operation.handle));
    if (channel) return channel->Start(operation);
    errno = EBADF;
    return false;
}

std::weak_ptr<IoChannel> FindChannel(JORM_SOCKET handle) {
    return ChannelTable::Instance().Find(Descriptor(handle));
}

// A closed descriptor's channel is gone, or refuses: its number may be another channel's by now.
bool StartIo(const std::weak_ptr<IoChannel>& channel, IoOperation&& operation) {
    if (const auto held = channel.lock()) return held->Start(operation);
    errno = EBADF;
    return false;
}

bool StartContinualReceive(const std::weak_ptr<IoChannel>& channel, IoOperation&& operation,
                           std::shared_ptr<JORM_AsyncIOReceiver>& receiver) {
    if (const auto held = channel.lock()) return held->StartContinual(operation, receiver);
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
