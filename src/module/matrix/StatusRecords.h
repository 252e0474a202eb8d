// The device's 16-byte status records, which a stream may cut anywhere.
#pragma once

#include "jorm/bytes/ByteReader.h"

namespace quorvex {

class StatusRecordReader {
public:
    static constexpr size_t kRecordSize = 16;

    // Hands on the status word of each record that this block completes, and keeps the tail for the next.
    template <typename OnStatus>
    void Feed(Bytes data, OnStatus&& onStatus) {
        m_unread.insert(m_unread.end(), data.begin(), data.end());
        Bytes rest = m_unread;
        for (; rest.size() >= kRecordSize; rest = rest.subspan(kRecordSize)) {
            onStatus(static_cast<int32_t>(ByteReader(rest).U32()));
        }
        m_unread = Buffer(rest.begin(), rest.end());
    }

    // A new link starts on a record's boundary.
    void Forget() { m_unread.clear(); }
    size_t Pending() const { return m_unread.size(); }

private:
    Buffer m_unread;
};

}  // namespace quorvex
