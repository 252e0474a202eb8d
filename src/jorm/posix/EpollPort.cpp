// The completion port. An operation is first tried by the thread that starts it; what would block waits for
// readiness, which one worker at a time takes from epoll, and the thread that receives a block delivers it.
#include <sys/epoll.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <bit>
#include <limits>
#include <mutex>
#include <utility>

#include "jorm/Socket.h"
#include "jorm/posix/IoChannel.h"
#include "jorm/posix/Posix.h"

namespace quorvex::os {
namespace {

constexpr size_t kCacheLine = 64;

// The bound descriptors of all ports: starting an operation and closing name only the descriptor. The
// channels stand in slots by descriptor, which the system keeps small, so that finding one on each
// readiness and each start costs one slot rather than a hash node. Those two take no lock that all
// workers share: a slot changes under one of several locks, chosen by its descriptor, and the slots lie in
// blocks that never move and are never freed, the first of kFirstBlock descriptors and each further one as
// large as all before it, so that every descriptor has a place.
class ChannelTable {
public:
    static ChannelTable& Instance() {
        static auto* const table = new ChannelTable;
        return *table;
    }

    bool Add(int descriptor, const std::shared_ptr<IoChannel>& channel) {
        if (descriptor < 0) return false;
        const std::lock_guard lock(m_mutex);
        std::shared_ptr<IoChannel>& slot = SlotOf(descriptor);
        const std::lock_guard slotLock(LockOf(descriptor));
        if (slot) return false;
        slot = channel;
        m_bound.fetch_add(1, std::memory_order_relaxed);
        return true;
    }

    std::shared_ptr<IoChannel> Find(int descriptor) {
        const std::shared_ptr<IoChannel>* const slot = ExistingSlot(descriptor);
        if (!slot) return nullptr;
        const std::lock_guard slotLock(LockOf(descriptor));
        return *slot;
    }

    void Close(int descriptor) {
        // Every socket's close asks, and most were never bound. One that was has been counted before its
        // owner closes it; a count of none that a port's destruction left comes after its last use of the
        // descriptor, which must not be closed before.
        if (m_bound.load(std::memory_order_acquire) == 0) return;
        std::shared_ptr<IoChannel>* const slot = ExistingSlot(descriptor);
        if (!slot) return;
        // Outlives the lock: the last channel of a destroyed port takes the queued callbacks with it.
        std::shared_ptr<IoChannel> channel;
        {
            const std::lock_guard slotLock(LockOf(descriptor));
            channel = std::exchange(*slot, nullptr);
            if (!channel) return;
            m_bound.fetch_sub(1, std::memory_order_release);
        }
        // Should the port's destruction be closing it at once, this waits for that: the descriptor is
        // closed after its channel in either order.
        channel->Close();
    }

    // Each channel is closed while it is still in its slot, so that a close of its descriptor meanwhile
    // finds it and waits; whoever takes it out counts it.
    void CloseAllOf(const CompletionQueue& queue) {
        const std::lock_guard lock(m_mutex);
        for (size_t block = 0; block < kBlocks; ++block) {
            std::shared_ptr<IoChannel>* const slots = m_blocks[block].load(std::memory_order_acquire);
            for (size_t i = 0; slots && i < BlockSize(block); ++i) {
                CloseIfOf(queue, static_cast<int>(BlockStart(block) + i), slots[i]);
            }
        }
    }

private:
    static constexpr size_t kFirstBlockBits = 10;
    static constexpr size_t kFirstBlock = size_t{1} << kFirstBlockBits;
    // Enough for every descriptor.
    static constexpr size_t kBlocks = std::numeric_limits<int>::digits - kFirstBlockBits + 1;
    // Workers on different streams seldom meet at one.
    static constexpr size_t kSlotLocks = 64;

    struct alignas(kCacheLine) SlotLock {
        std::mutex mutex;
    };

    struct Place {
        size_t block;
        size_t index;
    };

    static size_t BlockSize(size_t block) { return block == 0 ? kFirstBlock : kFirstBlock << (block - 1); }
    static size_t BlockStart(size_t block) { return block == 0 ? 0 : BlockSize(block); }

    static Place PlaceOf(int descriptor) {
        const auto number = static_cast<size_t>(descriptor);
        const auto block = static_cast<size_t>(std::bit_width(number >> kFirstBlockBits));
        return {block, number - BlockStart(block)};
    }

    std::mutex& LockOf(int descriptor) {
        return m_slotLocks[static_cast<size_t>(descriptor) % kSlotLocks].mutex;
    }

    // Null where no descriptor of its block was ever bound.
    std::shared_ptr<IoChannel>* ExistingSlot(int descriptor) const {
        if (descriptor < 0) return nullptr;
        const Place place = PlaceOf(descriptor);
        std::shared_ptr<IoChannel>* const slots = m_blocks[place.block].load(std::memory_order_acquire);
        return slots ? &slots[place.index] : nullptr;
    }

    // Under the table's lock.
    std::shared_ptr<IoChannel>& SlotOf(int descriptor) {
        const Place place = PlaceOf(descriptor);
        std::atomic<std::shared_ptr<IoChannel>*>& block = m_blocks[place.block];
        if (!block.load(std::memory_order_relaxed)) {
            block.store(new std::shared_ptr<IoChannel>[BlockSize(place.block)], std::memory_order_release);
        }
        return block.load(std::memory_order_relaxed)[place.index];
    }

    void CloseIfOf(const CompletionQueue& queue, int descriptor, std::shared_ptr<IoChannel>& slot) {
        std::shared_ptr<IoChannel> channel;
        {
            const std::lock_guard slotLock(LockOf(descriptor));
            channel = slot;
        }
        if (!channel || !channel->BelongsTo(queue)) return;
        channel->Close();
        const std::lock_guard slotLock(LockOf(descriptor));
        if (slot != channel) return;
        slot = nullptr;
        m_bound.fetch_sub(1, std::memory_order_release);
    }

    std::mutex m_mutex;  // for Add and CloseAllOf
    std::array<std::atomic<std::shared_ptr<IoChannel>*>, kBlocks> m_blocks{};
    std::array<SlotLock, kSlotLocks> m_slotLocks;
    std::atomic<size_t> m_bound = 0;  // channels in the slots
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
