// The bound descriptors of all completion ports: starting an operation and closing name only the
// descriptor. The channels stand in slots by descriptor, which the system keeps small, so that finding one on
// each start costs one slot rather than a hash node. Those take no lock that all workers share: a slot
// changes under its own lock, and the slots lie in blocks that never move and are never freed, the first of
// kFirstBlock descriptors and each further one as large as all before it, so that every descriptor has a
// place. A watched descriptor's readiness names its slot (its source), so that it needs no look-up: the slot
// is the descriptor number's for good, and a late event for a number that has been reused reaches only the
// new channel, which it costs one attempt.
#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <limits>
#include <memory>
#include <mutex>

#include "jorm/LightMutex.h"
#include "jorm/posix/IoChannel.h"

#if defined(__SANITIZE_THREAD__)
#include <sanitizer/tsan_interface.h>
#endif

namespace quorvex::os {

class ChannelTable {
public:
    // Inline where each start asks for it.
    static ChannelTable& Instance() {
        static auto* const table = new ChannelTable;
        return *table;
    }

    // What a watched descriptor's epoll events carry; never 0.
    using Source = uint64_t;

    // The lock of the descriptor's slot, which a channel of the descriptor takes as its own. The descriptor
    // must not be negative.
    LightMutex& LockOf(int descriptor);
    // The descriptor's source, or 0 where it already has a channel. The channel has the slot's lock.
    Source Add(int descriptor, const std::shared_ptr<IoChannel>& channel);
    std::shared_ptr<IoChannel> Find(int descriptor);
    // For a descriptor that has been added, also once it is closed.
    Source SourceOf(int descriptor) const { return SourceOf(*ExistingSlot(descriptor)); }
    // Hands readiness to the source's channel, if it has one, under its slot's lock, which is the channel's
    // own: a close waits for it there, so it takes no hold on the channel. Nothing that it does takes a
    // slot's lock. Inline in the workers' loop, which hands on each readiness.
    [[gnu::always_inline]] static void OnReady(Source source, uint32_t events) {
        Slot& slot = *reinterpret_cast<Slot*>(source);
        TakeSource(slot);
        const std::lock_guard slotLock(slot.lock);
        if (slot.channel) slot.channel->OnReady(events);
    }
    // Takes the descriptor's channel out and closes it; called before the descriptor itself is closed.
    void Close(int descriptor);
    // Closes the channels of a port that is being destroyed.
    void CloseAllOf(const CompletionQueue& queue);

private:
    static constexpr size_t kCacheLine = 64;
    static constexpr size_t kFirstBlockBits = 10;
    static constexpr size_t kFirstBlock = size_t{1} << kFirstBlockBits;
    // Enough for every descriptor.
    static constexpr size_t kBlocks = std::numeric_limits<int>::digits - kFirstBlockBits + 1;

    // On a line of its own: workers on different streams lock neighbouring slots at once.
    struct alignas(kCacheLine) Slot {
        LightMutex lock;
        std::shared_ptr<IoChannel> channel;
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

    static Source SourceOf(Slot& slot) { return reinterpret_cast<Source>(&slot); }
    // A source reaches readiness through epoll, which orders the bind before the event. The thread sanitizer
    // can't see the kernel's order, so it is told of it; otherwise these do nothing.
    static void AnnounceSource([[maybe_unused]] Slot& slot) {
#if defined(__SANITIZE_THREAD__)
        __tsan_release(&slot);
#endif
    }
    static void TakeSource([[maybe_unused]] Slot& slot) {
#if defined(__SANITIZE_THREAD__)
        __tsan_acquire(&slot);
#endif
    }

    // Null where no descriptor of its block was ever bound. Inline at each start.
    Slot* ExistingSlot(int descriptor) const {
        if (descriptor < 0) return nullptr;
        const Place place = PlaceOf(descriptor);
        Slot* const slots = m_blocks[place.block].load(std::memory_order_acquire);
        return slots ? &slots[place.index] : nullptr;
    }
    // Under the table's lock.
    Slot& SlotOf(int descriptor);
    void CloseIfOf(const CompletionQueue& queue, Slot& slot);

    std::mutex m_mutex;  // for Add and CloseAllOf
    std::array<std::atomic<Slot*>, kBlocks> m_blocks{};
    std::atomic<size_t> m_bound = 0;  // channels in the slots
};

}  // namespace quorvex::os
