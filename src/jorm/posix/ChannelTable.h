// The bound descriptors of all completion ports: starting an operation and closing name only the
// descriptor. The channels stand in slots by descriptor, which the system keeps small, so that finding one on
// each readiness and each start costs one slot rather than a hash node. Those two take no lock that all
// workers share: a slot changes under one of several locks, chosen by its descriptor, and the slots lie in
// blocks that never move and are never freed, the first of kFirstBlock descriptors and each further one as
// large as all before it, so that every descriptor has a place.
#pragma once

#include <array>
#include <atomic>
#include <bit>
#include <limits>
#include <memory>
#include <mutex>

#include "jorm/LightMutex.h"
#include "jorm/posix/IoChannel.h"

namespace quorvex::os {

class ChannelTable {
public:
    // Inline where each readiness asks for it.
    static ChannelTable& Instance() {
        static auto* const table = new ChannelTable;
        return *table;
    }

    // False where the descriptor already has a channel.
    bool Add(int descriptor, const std::shared_ptr<IoChannel>& channel);
    std::shared_ptr<IoChannel> Find(int descriptor);
    // Hands readiness to the descriptor's channel, if it has one, under its slot's lock: a close waits for
    // it there, so it takes no hold on the channel. Nothing that it does takes a slot's lock. Inline in the
    // workers' loop, which hands on each readiness.
    [[gnu::always_inline]] void OnReady(int descriptor, uint32_t events) {
        const Slot* const slot = ExistingSlot(descriptor);
        if (!slot) return;
        const std::lock_guard slotLock(LockOf(descriptor));
        if (*slot) (*slot)->OnReady(events);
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
    // Workers on different streams seldom meet at one.
    static constexpr size_t kSlotLocks = 64;

    using Slot = std::shared_ptr<IoChannel>;

    struct alignas(kCacheLine) SlotLock {
        LightMutex mutex;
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

    LightMutex& LockOf(int descriptor) {
        return m_slotLocks[static_cast<size_t>(descriptor) % kSlotLocks].mutex;
    }

    // Null where no descriptor of its block was ever bound. Inline at each readiness and each start.
    Slot* ExistingSlot(int descriptor) const {
        if (descriptor < 0) return nullptr;
        const Place place = PlaceOf(descriptor);
        Slot* const slots = m_blocks[place.block].load(std::memory_order_acquire);
        return slots ? &slots[place.index] : nullptr;
    }
    // Under the table's lock.
    Slot& SlotOf(int descriptor);
    void CloseIfOf(const CompletionQueue& queue, int descriptor, Slot& slot);

    std::mutex m_mutex;  // for Add and CloseAllOf
    std::array<std::atomic<Slot*>, kBlocks> m_blocks{};
    std::array<SlotLock, kSlotLocks> m_slotLocks;
    std::atomic<size_t> m_bound = 0;  // channels in the slots
};

}  // namespace quorvex::os
