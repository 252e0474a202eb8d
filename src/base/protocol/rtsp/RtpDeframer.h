// Cuts RTP packets out of a TCP stream in the device's own framing: a marker byte, a zero, and the
// little-endian length of the whole, before a packet whose SSRC is always 55 66 77 88.
#pragma once

#include <functional>

#include "jorm/bytes/Bytes.h"

namespace quorvex {

class RtpDeframer {
public:
    enum class Markers { Private, PrivateOrDollar };  // 3 alone, or '$' as well

    // The owner's handle is for the log.
    RtpDeframer(Markers markers, int32_t owner) : m_markers(markers), m_owner(owner) {}

    // Delivers the packets that a block completes. One that ends with the block waits for the next
    // byte. Bytes that start no packet are skipped, and a block of about 512 KB or more is dropped.
    void ProcTcpData(Bytes block, const std::function<void(Bytes packet)>& deliver);
    // Forgets the bytes held, for a new connection.
    void Reset() { m_held.clear(); }

private:
    size_t FramedLength(Bytes bytes) const;
    Bytes SkipToHead(Bytes bytes, Bytes block) const;

    const Markers m_markers;
    const int32_t m_owner;
    Buffer m_held;
};

}  // namespace quorvex
