// First in, first out, in memory that it keeps: a queue that is filled and emptied again and again
// allocates only while it grows, where a deque takes and frees a block every few items.
#pragma once

#include <algorithm>
#include <cstddef>
#include <utility>
#include <vector>

namespace quorvex {

// The items must be default-constructible and move without throwing. Its memory never shrinks.
template <typename Item>
class RingQueue {
public:
    bool empty() const { return m_count == 0; }
    size_t size() const { return m_count; }

    // Leaves the item as it was when it throws for lack of memory.
    void push_back(Item&& item) {
        if (m_count == m_capacity) Grow();
        m_slots[(m_first + m_count) & Mask()] = std::move(item);
        ++m_count;
    }

    // The place at the back, which then counts, for an item to be moved into: that takes one move where
    // push_back takes two. Leaves the queue as it was when it throws for lack of memory.
    Item& Append() {
        if (m_count == m_capacity) Grow();
        Item& place = m_slots[(m_first + m_count) & Mask()];
        ++m_count;
        return place;
    }

    // Must not be empty. The place keeps what a move leaves behind, which for the usual items is nothing.
    Item TakeFront() {
        Item item = std::move(front());
        pop_front();
        return item;
    }

    // For an item whose parts go to different places, each moved from here once. Must not be empty.
    Item& front() { return m_slots[m_first]; }
    void pop_front() {
        --m_count;
        // An emptied queue starts again at its first places, whose memory the last items warmed.
        m_first = m_count == 0 ? 0 : (m_first + 1) & Mask();
    }

private:
    // A power of two, so that a place is found with a mask.
    static constexpr size_t kFirstCapacity = 64;

    // The vector's size divides by the item's, which need not be a power of two.
    size_t Mask() const { return m_capacity - 1; }

    void Grow() {
        std::vector<Item> slots(std::max(kFirstCapacity, 2 * m_capacity));
        for (size_t i = 0; i < m_count; ++i) {
            slots[i] = std::move(m_slots[(m_first + i) & Mask()]);
        }
        m_slots = std::move(slots);
        m_capacity = m_slots.size();
        m_first = 0;
    }

    std::vector<Item> m_slots;
    // The slots' count, kept beside them.
    size_t m_capacity = 0;
    size_t m_first = 0;
    size_t m_count = 0;
};

}  // namespace quorvex
