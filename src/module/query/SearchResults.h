#pragma once

#include <condition_variable>
#include <deque>
#include <mutex>

#include "base/protocol/Frame.h"
#include "base/usercontrol/DeviceFacts.h"
#include "module/query/SearchTable.h"

namespace quorvex {

// What a device has sent for one search, on its way from the link's thread to the polls. Records are kept
// as they came, since only the poll tells which form the application wants.
class SearchResults {
public:
    SearchResults(const SearchRow& row, const DeviceFacts& device) : m_row(row), m_device(device) {}

    // False for a malformed frame, of which nothing is kept.
    bool Take(const Frame& frame);
    // False when the search had ended already. Frames after the end are ignored.
    bool MarkFailed();

    // A ZAFO_FIND_ value. A record that its map refuses is delivered as zeros, with the map's error.
    int32_t Next(MutableBytes record, uint32_t waitMs);

private:
    enum class State { Searching, Finished, EndReported, Failed };

    bool StoreRecords(ByteReader payload);
    bool HasNews() const;
    int32_t TakeStatus();

    const SearchRow& m_row;
    const DeviceFacts m_device;
    std::mutex m_lock;
    std::condition_variable m_changed;
    std::deque<Buffer> m_records;
    uint64_t m_announced = 0;
    bool m_acknowledged = false;  // and not yet told to a poll
    State m_state = State::Searching;
};

}  // namespace quorvex
