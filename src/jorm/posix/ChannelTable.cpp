#include "jorm/posix/ChannelTable.h"

#include <cassert>
#include <utility>

namespace quorvex::os {

LightMutex& ChannelTable::LockOf(int descriptor) {
    const std::lock_guard lock(m_mutex);
    return SlotOf(descriptor).lock;
}

ChannelTable::Source ChannelTable::Add(int descriptor, const std::shared_ptr<IoChannel>& channel) {
    if (descriptor < 0) return 0;
    const std::lock_guard lock(m_mutex);
    Slot& slot = SlotOf(descriptor);
    assert(&channel->Lock() == &slot.lock);
    const std::lock_guard slotLock(slot.lock);
    if (slot.channel) return 0;
    slot.channel = channel;
    m_bound.fetch_add(1, std::memory_order_relaxed);
    AnnounceSource(slot);
    return SourceOf(slot);
}

std::shared_ptr<IoChannel> ChannelTable::Find(int descriptor) {
    Slot* const slot = ExistingSlot(descriptor);
    if (!slot) return nullptr;
    const std::lock_guard slotLock(slot->lock);
    return slot->channel;
}

void ChannelTable::Close(int descriptor) {
    // Every socket's close asks, and most were never bound. One that was has been counted before its owner
    // closes it; a count of none that a port's destruction left comes after its last use of the descriptor,
    // which must not be closed before.
    if (m_bound.load(std::memory_order_acquire) == 0) return;
    Slot* const slot = ExistingSlot(descriptor);
    if (!slot) return;
    // Outlives the lock: the last channel of a destroyed port takes the queued callbacks with it.
    std::shared_ptr<IoChannel> channel;
    {
        const std::lock_guard slotLock(slot->lock);
        channel = std::exchange(slot->channel, nullptr);
        if (!channel) return;
        m_bound.fetch_sub(1, std::memory_order_release);
    }
    // Should the port's destruction be closing it at once, this waits for that: the descriptor is closed
    // after its channel in either order.
    channel->Close();
}

// Each channel is closed while it is still in its slot, so that a close of its descriptor meanwhile finds it
// and waits; whoever takes it out counts it.
void ChannelTable::CloseAllOf(const CompletionQueue& queue) {
    const std::lock_guard lock(m_mutex);
    for (size_t block = 0; block < kBlocks; ++block) {
        Slot* const slots = m_blocks[block].load(std::memory_order_acquire);
        for (size_t i = 0; slots && i < BlockSize(block); ++i) {
            CloseIfOf(queue, slots[i]);
        }
    }
}

ChannelTable::Slot& ChannelTable::SlotOf(int descriptor) {
    const Place place = PlaceOf(descriptor);
    std::atomic<Slot*>& block = m_blocks[place.block];
    if (!block.load(std::memory_order_relaxed)) {
        block.store(new Slot[BlockSize(place.block)], std::memory_order_release);
    }
    return block.load(std::memory_order_relaxed)[place.index];
}

void ChannelTable::CloseIfOf(const CompletionQueue& queue, Slot& slot) {
    std::shared_ptr<IoChannel> channel;
    {
        const std::lock_guard slotLock(slot.lock);
        channel = slot.channel;
    }
    if (!channel || !channel->BelongsTo(queue)) return;
    channel->Close();
    const std::lock_guard slotLock(slot.lock);
    if (slot.channel != channel) return;
    slot.channel = nullptr;
    m_bound.fetch_sub(1, std::memory_order_release);
}

}  // namespace quorvex::os
